/*
 * Turns CSV text into rows whose cells are found by column name. Load fetches the resource, checks
 * its encoding and hands the text to Parse, which splits it into records, takes the first as the
 * header and keeps the rest as trimmed rows. All rows of a table share one upper-cased header.
 * Cell does every lookup against it, and the typed getters add parsing and a fallback.
 */
#include "core/tables/csv_table.h"

#include <algorithm>
#include <utility>

#include "base/host.h"
#include "base/text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Testing single bytes works on UTF-8 text because the bytes of a multi-byte character are all
// 0x80 or above and cannot equal one of these.
bool IsSpecial(char c) { return c == '"' || c == ',' || c == '\n' || c == '\r'; }

using Record = std::vector<std::string>;

/// A quotation mark may open a quoted stretch anywhere in a cell, and one left open runs to the end of the text.
std::vector<Record> SplitRecords(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string cell;
    bool quoted = false;
    const auto endCell = [&] { record.push_back(std::exchange(cell, {})); };
    // The last cell is closed first, so every record holds at least one cell. IsSkipped relies on
    // this when it calls front().
    const auto endRecord = [&] {
        endCell();
        records.push_back(std::exchange(record, {}));
    };

    for (size_t i = 0; i < text.size(); ++i) {
        // Ordinary characters go over in one stretch.
        size_t special = i;
        while (special < text.size() && !IsSpecial(text[special])) ++special;
        cell.append(text.substr(i, special - i));
        i = special;
        if (i == text.size()) break;

        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Drops the first half of a CR LF pair, inside quotes too, so a line break within a cell
        // is stored as a plain LF.
        if (c == '\r' && next == '\n') continue;
        // Within quotes a doubled mark stands for one mark, so "a ""b""" gives a "b". This test
        // must come before the next one, which would take the first mark of the pair as the
        // closing one.
        if (c == '"' && quoted && next == '"') {
            cell += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            endCell();
        } else if (c == '\n' && !quoted) {
            endRecord();
        } else {
            cell += c;
        }
    }
    // Saves a last line that has no line break. After a final line break both are empty, and no
    // extra record appears.
    if (!cell.empty() || !record.empty()) endRecord();
    return records;
}

// Runs on the untrimmed cell, so a "#" after a leading space does not mark the row as skipped.
bool IsSkipped(const Record& record) { return IsBlank(record.front()) || record.front().starts_with('#'); }

/// As TrimView, but looking only at the ends, which nearly always hold no white space.
std::string_view TrimEnds(std::string_view text) {
    for (std::string_view rest = text; !text.empty() && IsWhiteSpace(PopCodePoint(rest)); rest = text) text = rest;
    while (!text.empty()) {
        // Steps back over UTF-8 continuation bytes to the start of the last character; for the
        // bytes E3 80 80 that is two steps.
        size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::string_view last = text.substr(start);
        if (!IsWhiteSpace(PopCodePoint(last)) || !last.empty()) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

Record Trimmed(Record record) {
    for (std::string& cell : record) {
        const std::string_view trimmed = TrimEnds(cell);
        if (trimmed.size() != cell.size()) cell = std::string(trimmed);
    }
    return record;
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Returns null when there is no header or no such column, which makes the getters use their
// fallback. A row shorter than the header gives the shared empty string instead: with five columns
// and three cells, the fifth column exists but is empty.
const std::string* CsvRow::Cell(std::string_view column) const {
    static const std::string kEmptyCell;
    if (!header) return nullptr;
    // Column names are nearly always ASCII, whose upper case needs no table.
    const bool ascii = IsAscii(column);
    const std::string folded = ascii ? std::string() : ToUpper(column);
    const auto matches = [&](std::string_view name) {
        if (!ascii) return name == folded;
        return name.size() == column.size() &&
               std::ranges::equal(name, column, [](char a, char b) { return a == AsciiUpper(b); });
    };
    // From the right, so that the later of two columns with one name wins.
    for (size_t i = header->size(); i-- > 0;) {
        if (matches((*header)[i])) return i < cells.size() ? &cells[i] : &kEmptyCell;
    }
    return nullptr;
}

int CsvRow::Int(std::string_view column, int fallback) const {
    const std::string* cell = Cell(column);
    return cell ? ParseInt(*cell).value_or(fallback) : fallback;
}

int64_t CsvRow::Long(std::string_view column, int64_t fallback) const {
    const std::string* cell = Cell(column);
    return cell ? ParseInt64(*cell).value_or(fallback) : fallback;
}

float CsvRow::Float(std::string_view column, float fallback) const {
    const std::string* cell = Cell(column);
    return cell ? ParseFloat(*cell).value_or(fallback) : fallback;
}

std::string CsvRow::Str(std::string_view column, std::string_view fallback) const {
    const std::string* cell = Cell(column);
    return cell ? *cell : std::string(fallback);
}

CsvTable CsvTable::Load(std::string_view resourcePath) {
    const std::string file = fmt::format("{}.csv", resourcePath);
    const std::optional<std::string> bytes = Host::Get().ReadResource(file);
    if (!bytes) throw TableError("缺少配置表：Resources/" + file);
    if (!IsValidUtf8(*bytes)) throw TableError("配置表必须保存为UTF-8编码：Resources/" + file);

    std::string_view text = *bytes;
    // The mark would otherwise become part of the first column's name.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return Parse(text);
}

CsvTable CsvTable::Parse(std::string_view text) {
    CsvTable table;
    std::vector<Record> records = SplitRecords(text);
    if (records.empty()) return table;

    Record names = Trimmed(std::move(records.front()));
    for (std::string& name : names) name = ToUpper(name);
    // Each row holds the header through a shared pointer, so a copied row still finds its columns
    // after the table is gone.
    const auto header = std::make_shared<const Record>(std::move(names));
    for (size_t i = 1; i < records.size(); ++i) {
        if (IsSkipped(records[i])) continue;
        CsvRow& row = table.rows.emplace_back();
        row.header = header;
        row.cells = Trimmed(std::move(records[i]));
    }
    return table;
}
