#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Text is UTF-8. White space is Unicode's, the ideographic space included. No cut leaves half a character.

bool IsValidUtf8(std::string_view text);

/// Takes the first character off a non-empty text. A malformed byte reads as U+FFFD.
char32_t PopCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

bool IsWhiteSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);

/// Empty, or white space only.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
/// Trim without a copy; the result points into `text`.
std::string_view TrimView(std::string_view text);
std::string RemoveWhiteSpace(std::string_view text);
/// A table's sentence without the marks that end it ("。", "！", "？", "，", "；"), for a text that goes on after it
/// with marks of its own.
std::string_view WithoutClosingMarks(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Every piece between separators, empty ones too: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Split without the empty pieces. Pieces are not trimmed.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
/// The non-empty pieces between any of the characters of `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Repeat(std::string_view text, int times);

std::u16string ToUtf16(std::string_view text);
int Utf16Length(std::string_view text);
/// The longest beginning of at most `units` UTF-16 units.
std::string Utf16Prefix(std::string_view text, int units);

/// The user-perceived characters; they point into `text`, so a malformed byte is a character of its own.
std::vector<std::string_view> Graphemes(std::string_view text);
int GraphemeCount(std::string_view text);
std::string GraphemePrefix(std::string_view text, int count);

/// Decimal, with one optional sign and white space around it. Nothing when malformed or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// As ParseInt, with a decimal point and an exponent. Never infinite or NaN.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Wraps text in colour markup; `color` is "#rrggbb".
std::string Colored(std::string_view text, std::string_view color);
