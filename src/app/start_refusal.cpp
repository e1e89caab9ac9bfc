#include "app/start_refusal.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "base/text.h"

#include "engine/desktop/error_box.h"
#include "engine/desktop/window_host.h"

namespace {

/// What a path keeps of its beginning and of its end, in characters, where it is cut: all of it fits on a line.
constexpr int kPathEnds = 28;
constexpr std::string_view kLeftOut = "…";

/// A character of a text, and the columns it takes.
struct Character {
    std::string_view text;
    char32_t codePoint;

    int Columns() const { return codePoint < 0x80 ? 1 : 2; }
};

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t codePoint = PopCodePoint(text);
        characters.push_back({rest.substr(0, rest.size() - text.size()), codePoint});
    }
    return characters;
}

std::string Joined(std::span<const Character> characters) {
    std::string text;
    for (const Character& character : characters) text += character.text;
    return text;
}

/// Whether a character may belong to a path as the game names them: not white space, and not Chinese.
bool InPath(char32_t codePoint) { return codePoint < 0x2E80 && !IsWhiteSpace(codePoint); }

/// A mark that never starts a line.
bool EndsAClause(char32_t codePoint) {
    return std::u32string_view(U"，。、：；！？）」』】…,.:;!?)").find(codePoint) != std::u32string_view::npos;
}

/// Whether a line may end between `before` and `after`.
bool MayBreakBetween(const Character& before, const Character& after) {
    if (EndsAClause(after.codePoint)) return false;
    return before.codePoint == ' ' || before.codePoint == '/' || before.codePoint >= 0x80 || after.codePoint >= 0x80;
}

/// One line of a text, broken into lines of at most `kBoxColumns`.
void Wrap(std::span<const Character> line, std::vector<std::string>& lines) {
    while (!line.empty()) {
        int columns = 0;
        size_t fits = 0;
        while (fits < line.size() && columns + line[fits].Columns() <= kBoxColumns) columns += line[fits++].Columns();
        size_t end = fits;
        if (end < line.size()) {
            while (end > 0 && !MayBreakBetween(line[end - 1], line[end])) --end;
            // A word longer than a line is cut where the line is full.
            if (end == 0) end = fits;
        }
        std::string text = Joined(line.first(end));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        lines.push_back(std::move(text));
        line = line.subspan(end);
        while (!line.empty() && line.front().codePoint == ' ') line = line.subspan(1);
    }
}

}  // namespace

std::string ShortenLongPaths(std::string_view text) {
    const std::vector<Character> characters = Characters(text);
    const std::span<const Character> all(characters);
    std::string shortened;
    for (size_t at = 0; at < characters.size();) {
        // A path is a run with a slash in it, between white space or the Chinese words and marks around it.
        size_t end = at;
        while (end < characters.size() && InPath(characters[end].codePoint)) ++end;
        const std::span<const Character> run = all.subspan(at, std::max(end, at + 1) - at);
        const bool isPath = std::ranges::any_of(run, [](const Character& c) { return c.codePoint == '/'; });
        if (isPath && run.size() > kBoxColumns) {
            shortened += Joined(run.first(kPathEnds)) + std::string(kLeftOut) + Joined(run.last(kPathEnds));
        } else {
            shortened += Joined(run);
        }
        at += run.size();
    }
    return shortened;
}

std::string BoxText(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(ShortenLongPaths(text), "\n")) {
        const std::vector<Character> characters = Characters(line);
        if (characters.empty()) lines.emplace_back();
        Wrap(characters, lines);
    }
    if (lines.size() > kBoxLines) {
        lines.resize(kBoxLines);
        // The mark that says there is more takes the room of what it follows when the last line has none left.
        std::vector<Character> last = Characters(lines.back());
        const int mark = Characters(kLeftOut).front().Columns();
        int columns = 0;
        for (const Character& character : last) columns += character.Columns();
        for (; !last.empty() && columns + mark > kBoxColumns; last.pop_back()) columns -= last.back().Columns();
        lines.back() = Joined(last) + std::string(kLeftOut);
    }
    return Join(lines, "\n");
}

void RefuseStart(std::string_view reason) {
    // Written first, since the box waits for the player.
    fmt::print(stderr, "{}: {}\n", kStartRefusedTitle, reason);
    std::fflush(stderr);
    ShowErrorBox(kStartRefusedTitle, BoxText(reason));
}

std::unique_ptr<WindowHost> ClaimDataFolder(const std::string& dataFolder, const std::string& resourceFolder) {
    try {
        auto host = std::make_unique<WindowHost>(dataFolder, resourceFolder);
        if (host->LockDataFolder()) return host;
        RefuseStart(fmt::format("游戏已经在运行，存档在 {}。\n请回到已经打开的游戏窗口。", dataFolder));
    } catch (const FileError& error) {
        RefuseStart(fmt::format("存档文件夹无法使用。\n{}", error.what()));
    }
    return nullptr;
}
