#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A design table that cannot be used. The message names the table and is fit to show the player.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One data row. Cells are trimmed, and columns are found by name without regard to case.
class CsvRow {
public:
    // The cell as a number; `fallback` when the column is missing or the cell does not parse.
    int Int(std::string_view column, int fallback = 0) const;
    int64_t Long(std::string_view column, int64_t fallback = 0) const;
    float Float(std::string_view column, float fallback = 0.0f) const;

    /// The cell's text, even when empty; `fallback` only when the column is missing.
    std::string Str(std::string_view column, std::string_view fallback = {}) const;

    // Reads a cell into `field`, whose present value is the fallback.
    void Read(std::string_view column, int& field) const { field = Int(column, field); }
    void Read(std::string_view column, int64_t& field) const { field = Long(column, field); }
    void Read(std::string_view column, float& field) const { field = Float(column, field); }
    void Read(std::string_view column, std::string& field) const { field = Str(column, field); }

private:
    friend class CsvTable;

    const std::string* Cell(std::string_view column) const;

    std::shared_ptr<const std::vector<std::string>> header;  ///< The column names, upper-cased.
    std::vector<std::string> cells;
};

/// A design table: a header line, then data rows. Rows whose first cell is blank or begins with "#" are skipped.
class CsvTable {
public:
    /// Reads the resource `resourcePath` + ".csv". Throws TableError when it is missing or not UTF-8.
    static CsvTable Load(std::string_view resourcePath);
    static CsvTable Parse(std::string_view text);

    const std::vector<CsvRow>& Rows() const { return rows; }

private:
    std::vector<CsvRow> rows;
};
