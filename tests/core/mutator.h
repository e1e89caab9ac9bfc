/*
 * Feeds parsers broken input by making random edits to a well-formed text. Each call edits its own
 * copy: it picks positions and hands them to Edit, which half the time swaps a number. The
 * generator keeps its state between calls, so a result depends on the seed and on the calls before
 * it.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/lists.h"
#include "base/random.h"

/// Damages a text in one to three places, the same way on every run.
class Mutator {
public:
    explicit Mutator(int seed) : random(seed) {}

    std::string operator()(std::string text) {
        // Cutting at position 0 empties the text and leaves no position to pick, so the loop ends
        // early.
        for (int edits = random.Next(1, 4); edits > 0 && !text.empty(); --edits) Edit(text, random.Next(Count(text)));
        return text;
    }

private:
    static constexpr std::string_view kTokens[] = {"-1",    "0",    "2147483647", "-2147483648", "9223372036854775807",
                                                   "1e400", "null", "true",       "[]",          "{}",
                                                   "\"",    "\\",   "|",          ":",           "&",
                                                   ".",     "　",   "\xff"};

    void Edit(std::string& text, size_t at) {
        const auto token = kTokens[random.Next(Count(kTokens))];
        switch (random.Next(10)) {
            case 0: text[at] = static_cast<char>(random.Next(256)); break;
            case 1: text.erase(at, random.Next(1, 20)); break;
            case 2: text.insert(at, text.substr(random.Next(Count(text)), 40)); break;
            case 3: text.insert(at, token); break;
            case 4: text.resize(at); break;
            default: ReplaceNextNumber(text, at, token);
        }
    }

    /// Mostly leaves the syntax whole, so that the damage reaches the code behind the parser.
    static void ReplaceNextNumber(std::string& text, size_t at, std::string_view token) {
        const size_t begin = text.find_first_of("-0123456789", at);
        // From the second digit of 100, the token null gives 1null. For a number that ends the
        // text the length is oversized, and replace stops at the end.
        if (begin != text.npos) text.replace(begin, text.find_first_not_of("-0123456789", begin) - begin, token);
    }

    SeededRandom random;
};
