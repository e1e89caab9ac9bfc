#include "base/json.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <random>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/crypto.h"
#include "base/text.h"
#include "support/memory_limit.h"

namespace {

struct Spring {
    int depth = 3;

    static void Fields(auto& self, auto& field) { field("depth", self.depth); }
};

struct Well {
    std::string keeper = "无名";
    int64_t dugAt = 0;
    float purity = 0;
    std::vector<int> levels{1, 2};
    std::optional<Spring> spring;

    static void Fields(auto& self, auto& field) {
        field("keeper", self.keeper);
        field("dugAt", self.dugAt);
        field("purity", self.purity);
        field("levels", self.levels);
        field("spring", self.spring);
    }
};

TEST(Json, WritesInOrderAndReadsBackExactly) {
    const Well well{.dugAt = 639'031'824'000'000'001, .purity = 0.1f};
    const auto text = ToJson(well);
    EXPECT_EQ(text, R"({"keeper":"无名","dugAt":639031824000000001,"purity":0.1,"levels":[1,2]})");
    const auto read = FromJson<Well>(text);
    EXPECT_EQ(read.dugAt, well.dugAt);
    EXPECT_EQ(read.purity, well.purity);
    EXPECT_FALSE(read.spring);
}

TEST(Json, KeepsDefaultsAndReplacesLists) {
    const auto well = FromJson<Well>(R"({"spring":{},"levels":[7],"keeper":null,"purity":"high","unknown":[{}]})");
    EXPECT_EQ(well.keeper, "无名");
    EXPECT_EQ(well.purity, 0);
    EXPECT_THAT(well.levels, testing::ElementsAre(7));
    EXPECT_EQ(well.spring->depth, 3);
}

TEST(Json, ANumberBeyondAFieldTakesTheNearestItHolds) {
    const std::pair<std::string_view, std::pair<int, float>> cases[] = {
        {R"({"levels":[4294967297,-4294967297],"purity":1e300})", {kIntMax, std::numeric_limits<float>::max()}},
        {R"({"levels":[1e300,-1e300],"purity":-1e300})", {kIntMax, std::numeric_limits<float>::lowest()}},
    };
    for (const auto& [text, nearest] : cases) {
        const auto well = FromJson<Well>(text);
        EXPECT_THAT(well.levels, testing::ElementsAre(nearest.first, kIntMin)) << text;
        EXPECT_EQ(well.purity, nearest.second) << text;
    }
    EXPECT_EQ(FromJson<Well>(R"({"dugAt":-9223372036854775808})").dugAt, kInt64Min);
}

TEST(Json, RefusesWhatIsNotARecord) {
    const auto abyss = "{\"a\":" + Repeat("[", 200'000) + Repeat("]", 200'000) + "}";
    for (const std::string& bad :
         std::vector<std::string>{"", "[]", "{\"a\":", "{}x", "{\"keeper\":\"\xff\"}", abyss}) {
        EXPECT_THROW(FromJson<Well>(bad), JsonError);
    }
}

TEST(Json, ReplacesAValueByPath) {
    JsonDocument document(R"({"wells":[{"depth":1}]})");
    document.Replace("wells.0.depth", JsonDocument("9").Root());
    EXPECT_EQ(document.Root().Text(), R"({"wells":[{"depth":9}]})");
    EXPECT_THROW(document.Replace("wells.1.depth", {}), JsonError);
}

TEST(Json, EscapesStringsByteForByteAsTheLibraryDoes) {
    // Saves are compared byte for byte and their checksums cover their text, so the writer's escaping may never
    // change. The library's own writer, behind JsonValue::Text, is the reference.
    std::string everyAscii;
    for (int byte = 0; byte < 0x80; ++byte) everyAscii.push_back(static_cast<char>(byte));
    const std::string texts[] = {
        "",
        "plain",
        everyAscii,
        "\"quoted\" \\ back/slash",
        "灵泉\n第二行\t\u2028",
        std::string("\0a\0", 3),
        "{\n  \"payload\": \"{\\n  \\\"saveVersion\\\": 75\"\n}",
    };
    std::vector<std::string> cases(std::begin(texts), std::end(texts));
    // Long texts are looked at eight bytes at a time, so each byte that is escaped, and each pair whose first byte
    // makes the second look escaped too, is tried at every place in such a step, and at the end.
    for (const char* bytes : {"\x1f\x20", "\"#", "\\]", "\n", "\x01\x01", "\x7f", "\u00e9"}) {
        for (int before = 0; before < 17; ++before) {
            cases.push_back(std::string(before, 'a') + bytes + std::string(16 - before, 'z') + "\u7075");
            cases.push_back(std::string(before, 'a') + bytes);
        }
    }
    for (const std::string& text : cases) {
        const std::string written = ToJson(text);
        EXPECT_EQ(written, JsonDocument(written).Root().Text()) << ToHex(text);
        EXPECT_EQ(JsonDocument(written).Root().AsString(), text) << ToHex(text);
    }
    // Bytes that are not UTF-8 are copied as they stand, as the library copies them.
    EXPECT_EQ(ToJson(std::string("\xff\"\xc3")), std::string("\"\xff\\\"\xc3\""));
    // Keys are strings too, and the pretty layout stays as it was.
    const Well well{.keeper = "a\"b"};
    EXPECT_EQ(
        ToJson(well, JsonLayout::Pretty),
        "{\n  \"keeper\": \"a\\\"b\",\n  \"dugAt\": 0,\n  \"purity\": 0.0,\n  \"levels\": [\n    1,\n    2\n  ]\n}");
}

TEST(Json, HandsItsTextOffInPiecesThatJoinToTheWhole) {
    // A large save's state is taken in hand a piece at a time while the rest is written, so the pieces must join to
    // exactly the text written at once, and none may cut a string, which is checked and escaped piece by piece.
    const Well well{.keeper = "灵泉\"守者\"", .levels = {1, 22, 333, 4444}, .spring = Spring{}};
    const std::string whole = ToJson(well, JsonLayout::Pretty);
    for (const size_t every : {size_t{1}, size_t{6}, size_t{40}, whole.size() + 1}) {
        JsonWriter writer(JsonLayout::Pretty);
        std::vector<std::string> pieces;
        writer.HandOffEvery(every, [&](std::string_view piece) { pieces.emplace_back(piece); });
        WriteJson(writer, well);
        EXPECT_LT(writer.Text().size(), every);
        writer.HandOffRest();
        EXPECT_EQ(writer.Text(), "");
        EXPECT_EQ(Join(pieces, ""), whole) << every;
        EXPECT_TRUE(std::ranges::all_of(pieces, [](const std::string& piece) { return IsValidUtf8(piece); }));
        if (every == 1) {
            EXPECT_THAT(pieces, testing::Contains(testing::HasSubstr(ToJson(well.keeper))));
        }
    }
}

TEST(Json, APrettyTextIsIndentedTwoSpacesALevelAtEveryDepth) {
    // A save's checksum covers its text, so the layout of a deep state, its empty lists and objects among it, may not
    // change by a byte, whether it is taken whole or a piece at a time.
    const auto nested = [](JsonWriter& writer) {
        writer.BeginObject();
        writer.Key("a\"b");
        writer.BeginArray();
        writer.BeginArray();
        writer.BeginObject();
        writer.Key("c");
        writer.BeginArray();
        writer.EndArray();
        writer.Key("d");
        writer.BeginObject();
        writer.EndObject();
        writer.Key("e");
        writer.BeginArray();
        writer.Integer(1);
        writer.BeginArray();
        writer.String("\n");
        writer.EndArray();
        writer.EndArray();
        writer.EndObject();
        writer.EndArray();
        writer.EndArray();
        writer.EndObject();
    };
    const std::string expected = R"({
  "a\"b": [
    [
      {
        "c": [],
        "d": {},
        "e": [
          1,
          [
            "\n"
          ]
        ]
      }
    ]
  ]
})";
    // Forty lists deep, each line in its own level's indentation, and out again.
    const auto deep = [](JsonWriter& writer) {
        for (int level = 0; level < 40; ++level) writer.BeginArray();
        writer.Null();
        for (int level = 0; level < 40; ++level) writer.EndArray();
    };
    std::string deepExpected;
    for (int level = 0; level < 40; ++level) deepExpected += std::string(2 * level, ' ') + "[\n";
    deepExpected += std::string(80, ' ') + "null";
    for (int level = 39; level >= 0; --level) deepExpected += "\n" + std::string(2 * level, ' ') + "]";

    const std::pair<std::function<void(JsonWriter&)>, std::string> cases[] = {{nested, expected}, {deep, deepExpected}};
    for (const auto& [write, text] : cases) {
        for (const size_t every : {size_t{0}, size_t{1}, size_t{7}}) {
            JsonWriter writer(JsonLayout::Pretty);
            std::string pieces;
            if (every > 0) writer.HandOffEvery(every, [&](std::string_view piece) { pieces += piece; });
            write(writer);
            if (every > 0) writer.HandOffRest();
            EXPECT_EQ(pieces + writer.Text(), text) << every;
        }
    }
}

TEST(Json, AWriterThatRunsOutOfMemoryThrowsRatherThanWritingToNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    // A large save's text grows its buffer to six times the string it escapes; where that growth is refused, the save
    // fails as out of memory, as it does on any other allocation.
    const std::string text(16 << 20, 'x');
    JsonWriter writer;
    EXPECT_EXIT(BeyondTheMemoryLeft(32 << 20, [&] { writer.String(text); }), testing::ExitedWithCode(3), "");
}

TEST(Json, AReaderThatRunsOutOfMemoryThrowsRatherThanWritingToNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    // A save too large for the memory left fails the start as out of memory, and does not end it in a crash. Each
    // short string of the text is a value of its own on the stack that the parse works on, several times the room that
    // it takes here; a long string is copied into the tree's own store, where it is kept.
    std::string shortOnes = "[";
    for (int at = 0; at < 1 << 20; ++at) shortOnes += "\"灵泉\",";
    shortOnes += "\"\"]";
    const std::string longOnes = "[" + Join(std::vector(16, ToJson(std::string(1 << 20, 'x'))), ",") + "]";
    for (const std::string& text : {std::cref(shortOnes), std::cref(longOnes)}) {
        EXPECT_EXIT(BeyondTheMemoryLeft(8 << 20, [&] { const JsonDocument document(text); }),
                    testing::ExitedWithCode(3), "");
    }
}

TEST(Json, ReadsSixtyFourListsOrObjectsDeepAndRefusesOneMore) {
    // The depth of a value is the lists and objects around it, so an empty list sixty-five deep still reads.
    const auto lists = [](int depth, std::string_view inside) {
        return Repeat("[", depth) + std::string(inside) + Repeat("]", depth);
    };
    const auto objects = [](int depth, std::string_view inside) {
        return Repeat(R"({"泉":)", depth) + std::string(inside) + Repeat("}", depth);
    };
    const struct {
        std::string text;
        bool reads;
    } cases[] = {
        {lists(64, "1"), true},
        {lists(65, "1"), false},
        {lists(65, ""), true},
        {lists(66, ""), false},
        {objects(64, R"("井")"), true},
        {objects(65, R"("井")"), false},
        {objects(64, "{}"), true},
        {objects(65, "{}"), false},
        {lists(32, objects(32, "null")), true},
        {lists(32, objects(33, "null")), false},
        // Past the depth with room to spare beside it, and only in the last of its members.
        {"[" + lists(60, "0") + "," + lists(63, "0") + "," + lists(64, "0") + "]", false},
        {R"({"a":1,"b":)" + objects(63, "true") + R"(,"c":)" + lists(64, "false") + "}", false},
    };
    for (const auto& [text, reads] : cases) {
        if (reads) {
            EXPECT_NO_THROW(JsonDocument{text}) << text;
        } else {
            EXPECT_THAT([&] { JsonDocument{text}; }, testing::ThrowsMessage<JsonError>("JSON nests too deep")) << text;
        }
    }
}

TEST(Json, AFileThatNestsTooDeepIsRefusedWithLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    // Each list opened is a value on the tree's stack and a place on the parse's: read whole before the depth was
    // looked at, this took some twenty-five times its size. It is found damaged, and not short of memory, and so is
    // one that never closes.
    const std::string closed = Repeat("[", 8 << 20) + Repeat("]", 8 << 20);
    const std::string open = Repeat("[", 16 << 20);
    for (const std::string& text : {std::cref(closed), std::cref(open)}) {
        EXPECT_EXIT(BeyondTheMemoryLeft(4 << 20,
                                        [&] {
                                            try {
                                                const JsonDocument document(text);
                                            } catch (const JsonError&) {
                                                std::_Exit(5);
                                            }
                                        }),
                    testing::ExitedWithCode(5), "");
    }
}

/// A tree of every kind of value, drawn from `seed`, told as the writer's calls to `write`, whichever writer that is:
/// strings and keys dense with escaped bytes and characters of several bytes, figures at their limits, empty lists and
/// objects, and lists and objects up to six deep.
template <class Write>
void DrawTree(std::mt19937& draw, int depth, Write& write) {
    const auto pick = [&](int count) { return static_cast<int>(draw() % static_cast<unsigned>(count)); };
    const auto text = [&] {
        // With every control byte that is escaped by a letter, the bytes just past a quote, a backslash and a control
        // byte, and those with their high bit set.
        static const std::string kPieces[] = {"a",    "灵泉", "\"",   "\\",   "\n",    "\t",
                                              "\b",   "\f",   "\r",   "\x01", "\x1f",  " ",
                                              "/",    "\x7f", "z",    "#",    "]",     std::string(1, '\0'),
                                              "\xff", "\xa2", "\xdc", "\x80", "\u2028"};
        std::string drawn;
        for (int piece = pick(24); piece > 0; --piece) drawn += kPieces[pick(std::size(kPieces))];
        return drawn;
    };
    static const double kNumbers[] = {
        0.0, -0.0, 1.0, 0.1, -2.5, 1e21, 1e-7, 123456.789, 5e-324, 1.7976931348623157e308, 0.30000000000000004, 100.0};
    static const int64_t kIntegers[] = {
        0, -1, 7, 1000000, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    switch (depth < 6 ? pick(8) : 2 + pick(6)) {
        case 0:
        case 1: {
            const bool list = pick(2) == 0;
            list ? write.BeginArray() : write.BeginObject();
            for (int entry = pick(5); entry > 0; --entry) {
                if (!list) write.Key(text());
                DrawTree(draw, depth + 1, write);
            }
            list ? write.EndArray() : write.EndObject();
            break;
        }
        case 2: {
            const std::string drawn = text();
            return pick(2) == 0 ? write.String(drawn) : write.StringInPieces(drawn, pick(drawn.size() + 1));
        }
        case 3: return write.Integer(kIntegers[pick(std::size(kIntegers))]);
        case 4: return write.Number(kNumbers[pick(std::size(kNumbers))]);
        case 5: return write.Bool(pick(2) == 0);
        case 6: return write.Null();
        default: return write.Integer(static_cast<int32_t>(draw()));
    }
}

/// The library's own writer, taking the same calls as ours.
template <class Writer>
struct LibraryWrite {
    Writer& writer;
    void BeginObject() { writer.StartObject(); }
    void EndObject() { writer.EndObject(); }
    void BeginArray() { writer.StartArray(); }
    void EndArray() { writer.EndArray(); }
    void Key(const std::string& key) { writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size())); }
    void String(const std::string& text) { writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); }
    void StringInPieces(const std::string& text, size_t) { String(text); }
    void Integer(int64_t value) { writer.Int64(value); }
    void Number(double value) { writer.Double(value); }
    void Bool(bool value) { writer.Bool(value); }
    void Null() { writer.Null(); }
};

/// Ours, which may also be given a string in two pieces cut at `cut`.
struct GameWrite : JsonWriter {
    using JsonWriter::JsonWriter;
    void StringInPieces(std::string_view text, size_t cut) {
        BeginString();
        StringPiece(text.substr(0, cut));
        StringPiece(text.substr(cut));
        EndString();
    }
};

/// Whether `piece` of a text ends inside a string.
bool EndsInAString(std::string_view piece, bool& inString) {
    for (size_t at = 0; at < piece.size(); ++at) {
        if (piece[at] == '"') inString = !inString;
        if (inString && piece[at] == '\\') ++at;
    }
    return inString;
}

TEST(Json, WritesEveryTreeByteForByteAsTheLibraryDoes) {
    // Every save on disk was written by the library's writers, and its checksum covers its text, so the game's own
    // writer must lay out any tree as they did, compact or pretty, whole or a piece at a time.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        rapidjson::StringBuffer compactText, prettyText;
        rapidjson::Writer<rapidjson::StringBuffer> compact(compactText);
        rapidjson::PrettyWriter<rapidjson::StringBuffer> pretty(prettyText);
        pretty.SetIndent(' ', 2);
        for (auto* expected : {&compactText, &prettyText}) {
            std::mt19937 draw(seed);
            if (expected == &compactText) {
                LibraryWrite<decltype(compact)> write{compact};
                DrawTree(draw, 0, write);
            } else {
                LibraryWrite<decltype(pretty)> write{pretty};
                DrawTree(draw, 0, write);
            }
        }
        for (const auto& [layout, expected] :
             {std::pair{JsonLayout::Compact, &compactText}, std::pair{JsonLayout::Pretty, &prettyText}}) {
            GameWrite writer(layout);
            std::string pieces;
            bool inString = false, cut = false;
            if (seed % 2 == 0) {
                writer.HandOffEvery(seed % 64, [&](std::string_view piece) {
                    pieces += piece;
                    cut = cut || EndsInAString(piece, inString);
                });
            }
            std::mt19937 draw(seed);
            DrawTree(draw, 0, writer);
            writer.HandOffRest();
            const auto told = [&] {
                return testing::Message()
                       << "seed " << seed << (layout == JsonLayout::Pretty ? ", pretty" : ", compact");
            };
            ASSERT_EQ(pieces + writer.Text(), std::string_view(expected->GetString(), expected->GetSize())) << told();
            ASSERT_FALSE(cut) << told();
        }
    }
}

TEST(Json, EscapesATextWithoutReadingOutsideItOrWritingOutsideItsRoom) {
    // The text is looked at eight bytes at a time and its escape stored as much, so each text stands in a block of
    // exactly its own size, and each is the first value written, into a buffer no larger than the room it makes: a
    // byte read or written outside them is found by the sanitizer's build.
    for (const std::string_view fill : {"a", "\x01", "\"", "\xe9", "\x01z\n"}) {
        for (size_t size = 0; size <= 80; ++size) {
            const auto block = std::make_unique<char[]>(size);
            for (size_t at = 0; at < size; ++at) block[at] = fill[at % fill.size()];
            const std::string_view text(block.get(), size);
            rapidjson::StringBuffer library;
            rapidjson::Writer<rapidjson::StringBuffer> write(library);
            write.String(text.data(), static_cast<rapidjson::SizeType>(size));
            const std::string_view expected(library.GetString(), library.GetSize());
            JsonWriter whole, inPieces;
            whole.String(text);
            inPieces.BeginString();
            inPieces.StringPiece(text);
            inPieces.EndString();
            EXPECT_EQ(whole.Text(), expected) << ToHex(text);
            EXPECT_EQ(inPieces.Text(), expected) << ToHex(text);
        }
    }
}

TEST(Json, AFigureThatIsNotFiniteIsWrittenAsZero) {
    // JSON has no word for them, and a text that the reader refuses would lose the save.
    JsonWriter writer;
    writer.BeginArray();
    for (const double figure : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()}) {
        writer.Number(figure);
    }
    writer.Number(std::numeric_limits<float>::infinity());
    writer.EndArray();
    EXPECT_EQ(writer.Text(), "[0.0,0.0,0.0,0.0]");
}

TEST(Json, AStringGivenInPiecesIsEscapedAsTheWhole) {
    // The pieces may be cut anywhere, even inside a character or before a byte that is escaped.
    const std::string text = "灵\"泉\n\\守\x01者";
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        JsonWriter writer;
        writer.BeginString();
        writer.StringPiece(text.substr(0, cut));
        writer.StringPiece("");
        writer.StringPiece(text.substr(cut));
        writer.EndString();
        EXPECT_EQ(writer.Text(), ToJson(text)) << cut;
    }
}

}  // namespace

TEST(Json, ReadsExactlyTheStringsThatAreValidUtf8) {
    // A save is refused beforehand for text that the reader would refuse, so that it never writes one it cannot open.
    const auto readable = [](const std::string& bytes) {
        try {
            JsonDocument document('"' + bytes + '"');
            return true;
        } catch (const JsonError&) {
            return false;
        }
    };
    // The second byte decides a range; what follows it is only a continuation or not.
    std::vector<int> seconds{'A'};
    for (int byte = 0x80; byte <= 0xff; ++byte) seconds.push_back(byte);
    constexpr int kTails[] = {'A', 0x80, 0xbf, 0xc0};
    int disagreements = 0;
    for (int lead = 0x80; lead <= 0xff; ++lead) {
        for (const int second : seconds) {
            for (const int third : kTails) {
                for (const int fourth : kTails) {
                    const std::string bytes{char(lead), char(second), char(third), char(fourth)};
                    if (IsValidUtf8(bytes) != readable(bytes) && ++disagreements <= 5) ADD_FAILURE() << ToHex(bytes);
                }
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}
