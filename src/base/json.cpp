#include "base/json.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/internal/dtoa.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/pointer.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/numbers.h"
#include "base/text.h"

namespace {

/// The library's own allocator leaves a buffer pointing at nothing when its growth is refused, and the next byte
/// written there ends the game. This one throws instead, as the rest of the game's allocations do, so that a save
/// whose text cannot grow fails as out of memory and keeps the buffer that it had, and a save too large to be read
/// fails the start as out of memory.
struct ThrowingAllocator {
    static constexpr bool kNeedFree = true;

    void* Malloc(size_t size) {
        if (size == 0) return nullptr;
        if (void* memory = std::malloc(size)) return memory;
        throw std::bad_alloc();
    }
    void* Realloc(void* original, size_t, size_t size) {
        if (size == 0) {
            std::free(original);
            return nullptr;
        }
        if (void* memory = std::realloc(original, size)) return memory;
        throw std::bad_alloc();
    }
    static void Free(void* memory) { std::free(memory); }
};

using TextBuffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, ThrowingAllocator>;
using CompactWriter = rapidjson::Writer<TextBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator>;
/// A read tree's values, and the stack that its parse works on, are all taken through it too.
using TreeAllocator = rapidjson::MemoryPoolAllocator<ThrowingAllocator>;
using Value = rapidjson::GenericValue<rapidjson::UTF8<>, TreeAllocator>;
using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, TreeAllocator, ThrowingAllocator>;
using Pointer = rapidjson::GenericPointer<Value, ThrowingAllocator>;

constexpr int kDeepestNesting = 64;
constexpr unsigned kIndent = 2;
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag;

const Value& Node(const void* node) {
    static const Value null;
    return node ? *static_cast<const Value*>(node) : null;
}

std::string_view StringOf(const Value& value) { return {value.GetString(), value.GetStringLength()}; }

/// Hands what the reader finds on to the tree, and stops it at the first value that lies deeper than
/// `kDeepestNesting` lists and objects, before the tree or the reader's stack can grow with the depth: a file of
/// nothing but "[" would otherwise take some twenty-five times its size before it was found damaged.
struct NestingGuard {
    Document& tree;
    /// The lists and objects open around the next value.
    int open = 0;
    bool tooDeep = false;

    bool Fits() {
        tooDeep = open > kDeepestNesting;
        return !tooDeep;
    }
    bool Null() { return Fits() && tree.Null(); }
    bool Bool(bool value) { return Fits() && tree.Bool(value); }
    bool Int(int value) { return Fits() && tree.Int(value); }
    bool Uint(unsigned value) { return Fits() && tree.Uint(value); }
    bool Int64(int64_t value) { return Fits() && tree.Int64(value); }
    bool Uint64(uint64_t value) { return Fits() && tree.Uint64(value); }
    bool Double(double value) { return Fits() && tree.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return Fits() && tree.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return Fits() && tree.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return tree.Key(text, length, copy); }
    /// A list or an object that fits opens one more around what it holds.
    bool Opens() {
        if (!Fits()) return false;
        ++open;
        return true;
    }
    bool StartObject() { return Opens() && tree.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --open;
        return tree.EndObject(members);
    }
    bool StartArray() { return Opens() && tree.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --open;
        return tree.EndArray(elements);
    }
};

/// What a byte of a JSON string is written as: itself, a backslash and a letter, or \u00XX for other control bytes.
struct Escaped {
    /// Padded to eight, so that every byte is copied by one store.
    std::array<char, 8> text{};
    uint8_t length = 1;
};

constexpr auto kEscaped = [] {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::array<Escaped, 256> table{};
    for (int byte = 0; byte < 256; ++byte) table[byte].text[0] = static_cast<char>(byte);
    for (int byte = 0; byte < 0x20; ++byte) {
        table[byte] = {{'\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]}, 6};
    }
    for (const auto& [byte, letter] :
         {std::pair{'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}, {'"', '"'}, {'\\', '\\'}}) {
        table[static_cast<unsigned char>(byte)] = {{'\\', letter}, 2};
    }
    return table;
}();

/// Of the eight bytes, the high bit of each that is a quote, a backslash or a control byte, the bytes that a JSON
/// string escapes, and of no other.
constexpr uint64_t EscapedBytes(uint64_t eight) {
    constexpr uint64_t kOnes = 0x0101'0101'0101'0101, kHigh = kOnes * 0x80, kLow = kOnes * 0x7F;
    // With its high bit set, no byte goes below 0x60 when 0x20 is taken from it, and so none borrows from the next:
    // the high bit stays exactly where the low seven bits reach 0x20.
    const uint64_t control = ~((eight | kHigh) - kOnes * 0x20) & ~eight & kHigh;
    // Adding 0x7F to a byte's low seven bits sets its high bit, and carries no further, unless they are all clear.
    const auto zero = [](uint64_t bytes) { return ~(((bytes & kLow) + kLow) | bytes) & kHigh; };
    return control | zero(eight ^ (kOnes * '"')) | zero(eight ^ (kOnes * '\\'));
}

/// The `count` bytes at `at`, up to eight, as the low bytes of a word and nothing above them, read without a byte
/// beyond them: the last piece of a text of eight bytes or more is read as the eight that end it, and a shorter text
/// as two pieces that overlap. `size` is the whole text's.
uint64_t LoadUpTo8(const char* at, int count, size_t size) {
    uint64_t word = 0;
    if (count == 8) {
        std::memcpy(&word, at, 8);
        return word;
    }
    if (size >= 8) {
        std::memcpy(&word, at + count - 8, 8);
        return word >> 8 * (8 - count);
    }
    if (count >= 4) {
        uint32_t low = 0, high = 0;
        std::memcpy(&low, at, 4);
        std::memcpy(&high, at + count - 4, 4);
        return low | uint64_t{high} << 8 * (count - 4);
    }
    const auto byte = [&](int place) { return uint64_t{static_cast<unsigned char>(at[place])}; };
    return byte(0) | byte(count / 2) << 8 * (count / 2) | byte(count - 1) << 8 * (count - 1);
}

/// Whether an escaped text is a whole string, in its quotes, or a piece of one.
enum class Quoted : bool { No, Yes };

/// The room that `text` may take escaped, without quotes: each byte may take six, and the last is stored with eight.
size_t EscapedRoom(std::string_view text) { return 6 * text.size() + sizeof(Escaped::text); }

/// Writes `text` escaped at `out`, in the room that EscapedRoom gives, and returns where it ends; other bytes, UTF-8 or
/// not, are copied as they stand, as the library's reader expects. Eight bytes are taken in one step and stored whole;
/// each of them that is escaped is then written over by its escape, and what follows it in the step is stored again
/// after that, so that no step waits for the one before but to know where it begins. Pretty text escaped into an
/// envelope has a quote or a line's end every six bytes or so. A late save writes some fifty thousand strings, so each
/// kind is made apart and written out in its one caller: called from two places, it was no longer, and the state's
/// printing took a tenth longer.
template <Quoted quoted>
char* WriteEscaped(char* out, std::string_view text) {
    static_assert(std::endian::native == std::endian::little, "the first byte of a step is its lowest");
    if constexpr (quoted == Quoted::Yes) *out++ = '"';
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const int count = end - at >= 8 ? 8 : static_cast<int>(end - at);
        const uint64_t eight = LoadUpTo8(at, count, text.size());
        at += count;
        std::memcpy(out, &eight, sizeof eight);
        uint64_t escaped = EscapedBytes(eight);
        if (count < 8) escaped &= (uint64_t{1} << 8 * count) - 1;
        int done = 0;
        while (escaped != 0) {
            const int place = std::countr_zero(escaped) / 8;
            out += place - done;
            const Escaped& escape = kEscaped[(eight >> 8 * place) & 0xFF];
            std::memcpy(out, escape.text.data(), sizeof escape.text);
            out += escape.length;
            done = place + 1;
            const uint64_t rest = done < 8 ? eight >> 8 * done : 0;
            std::memcpy(out, &rest, sizeof rest);
            escaped &= escaped - 1;
        }
        out += count - done;
    }
    if constexpr (quoted == Quoted::Yes) *out++ = '"';
    return out;
}

Pointer PointerTo(std::string_view path) {
    return Pointer(path.empty() ? "" : ('/' + ReplaceAll(path, ".", "/")).c_str());
}

}  // namespace

bool JsonValue::IsNull() const { return Node(node).IsNull(); }
bool JsonValue::IsObject() const { return Node(node).IsObject(); }
bool JsonValue::IsArray() const { return Node(node).IsArray(); }

bool JsonValue::HasKey(std::string_view key) const { return (*this)[key].node != nullptr; }

JsonValue JsonValue::operator[](std::string_view key) const {
    unsigned cursor = 0;
    return Member(key, cursor);
}

JsonValue JsonValue::Member(std::string_view key, unsigned& cursor) const {
    const auto& object = Node(node);
    const unsigned count = object.IsObject() ? object.MemberCount() : 0;
    for (unsigned step = 0; step < count; ++step) {
        const unsigned at = (cursor + step) % count;
        const auto& member = *(object.MemberBegin() + at);
        if (StringOf(member.name) != key) continue;
        cursor = at + 1;
        return JsonValue(&member.value);
    }
    return {};
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& member : Node(node).GetObject()) keys.emplace_back(StringOf(member.name));
    return keys;
}

int JsonValue::Size() const { return IsArray() ? static_cast<int>(Node(node).Size()) : 0; }

JsonValue JsonValue::Element(int index) const {
    return index >= 0 && index < Size() ? JsonValue(&Node(node)[index]) : JsonValue();
}

std::optional<bool> JsonValue::AsBool() const {
    if (!Node(node).IsBool()) return std::nullopt;
    return Node(node).GetBool();
}

std::optional<int64_t> JsonValue::AsInteger() const {
    const auto& value = Node(node);
    if (!value.IsNumber()) return std::nullopt;
    return value.IsInt64() ? value.GetInt64() : TruncateToInt64(value.GetDouble());
}

std::optional<double> JsonValue::AsNumber() const {
    if (!Node(node).IsNumber()) return std::nullopt;
    return Node(node).GetDouble();
}

std::optional<std::string_view> JsonValue::AsString() const {
    if (!Node(node).IsString()) return std::nullopt;
    return StringOf(Node(node));
}

std::string JsonValue::Text() const {
    TextBuffer buffer;
    CompactWriter writer(buffer);
    Node(node).Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

bool JsonValue::operator==(const JsonValue& other) const { return Node(node).operator==(Node(other.node)); }

struct JsonDocument::Tree : Document {};

JsonDocument::JsonDocument(std::string_view text) : tree(std::make_unique<Tree>()) {
    rapidjson::ParseResult result;
    bool tooDeep = false;
    const auto read = [&](Document& into) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator> reader;
        NestingGuard guard{into};
        result = reader.Parse<kParseFlags>(stream, guard);
        tooDeep = guard.tooDeep;
        return !result.IsError();
    };
    tree->Populate(read);
    if (tooDeep) throw JsonError("JSON nests too deep");
    if (result.IsError()) {
        throw JsonError(fmt::format("JSON parse error at byte {}: {}", result.Offset(),
                                    rapidjson::GetParseError_En(result.Code())));
    }
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const { return JsonValue(static_cast<const Value*>(tree.get())); }

std::optional<JsonValue> JsonDocument::Find(std::string_view path) const {
    const auto pointer = PointerTo(path);
    const Value* found = pointer.IsValid() ? pointer.Get(*tree) : nullptr;
    if (!found) return std::nullopt;
    return JsonValue(found);
}

void JsonDocument::Replace(std::string_view path, JsonValue value) {
    if (!Find(path)) throw JsonError(fmt::format("no such field: {}", path));
    PointerTo(path).Get(*tree)->CopyFrom(Node(value.node), tree->GetAllocator());
}

/// Writes straight into its buffer, byte for byte as the library's writers lay text out, which is what every save and
/// its checksum were written in: compact text with nothing between its tokens but "," and ":"; pretty text with each
/// member and element on a line of its own, indented two spaces a level, ": " after a key, and an empty list or
/// object as "[]" or "{}". The library's writers, which went a byte at a time through several calls each, made two
/// thirds of the time of a late save's printing.
struct JsonWriter::Output {
    explicit Output(JsonLayout layout) : pretty(layout == JsonLayout::Pretty) {}

    /// Makes room for what comes before the next value and `bytes` more, writes what comes before it, and gives the
    /// place after that. Ended by Put or Unhanded.
    char* Next(size_t bytes) {
        const size_t depth = open.size();
        room = 2 + kIndent * depth + bytes;
        start = buffer.Push(room);
        char* out = start;
        if (depth == 0) return out;
        Level& level = open.back();
        // In an object, a key stands at every even place and its value at the odd one after it.
        const bool apart = level.list || level.written % 2 == 0;
        if (pretty) {
            if (apart) {
                if (level.written > 0) *out++ = ',';
                *out++ = '\n';
                out = Indent(out, depth);
            } else {
                *out++ = ':';
                *out++ = ' ';
            }
        } else if (level.written > 0) {
            *out++ = apart ? ',' : ':';
        }
        ++level.written;
        return out;
    }

    /// Ends what Next began at `end`, without handing the text off: a string given in pieces is never cut.
    void Unhanded(char* end) { buffer.Pop(room - static_cast<size_t>(end - start)); }

    /// Ends what Next began at `end`, then hands the text off if it has grown enough.
    void Put(char* end) {
        Unhanded(end);
        Wrote();
    }

    void Open(bool list, char mark) {
        char* out = Next(1);
        *out++ = mark;
        open.push_back({list, 0});
        Put(out);
    }

    void Close(char mark) {
        const bool empty = open.back().written == 0;
        open.pop_back();
        const size_t depth = open.size();
        room = 2 + kIndent * depth;
        start = buffer.Push(room);
        char* out = start;
        if (pretty && !empty) {
            *out++ = '\n';
            out = Indent(out, depth);
        }
        *out++ = mark;
        Put(out);
    }

    void Literal(std::string_view text) {
        char* out = Next(text.size());
        std::memcpy(out, text.data(), text.size());
        Put(out + text.size());
    }

    static char* Indent(char* out, size_t depth) {
        std::memset(out, ' ', kIndent * depth);
        return out + kIndent * depth;
    }

    /// After every token, some eighty thousand in a late save, so the writing is laid out for the case that does not
    /// hand off.
    void Wrote() {
        if (take && buffer.GetSize() >= handOffBytes) [[unlikely]]
            HandOff();
    }

    void HandOff() {
        take({buffer.GetString(), buffer.GetSize()});
        // Only the lists and objects open are kept apart from the text.
        buffer.Clear();
    }

    struct Level {
        bool list;
        /// Keys and values written so far.
        uint32_t written;
    };

    const bool pretty;
    TextBuffer buffer;
    std::vector<Level> open;
    /// What the last Next made room for, and where.
    size_t room = 0;
    char* start = nullptr;
    std::function<void(std::string_view)> take;
    size_t handOffBytes = 0;
};

JsonWriter::JsonWriter(JsonLayout layout) : output(std::make_unique<Output>(layout)) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { output->Open(false, '{'); }
void JsonWriter::Key(std::string_view key) { String(key); }
void JsonWriter::EndObject() { output->Close('}'); }
void JsonWriter::BeginArray() { output->Open(true, '['); }
void JsonWriter::EndArray() { output->Close(']'); }
void JsonWriter::Null() { output->Literal("null"); }
void JsonWriter::Bool(bool value) { output->Literal(value ? "true" : "false"); }

void JsonWriter::Integer(int64_t value) {
    constexpr size_t kDigits = std::numeric_limits<int64_t>::digits10 + 2;
    char* const out = output->Next(kDigits);
    output->Put(std::to_chars(out, out + kDigits, value).ptr);
}

void JsonWriter::Number(float value) {
    // The float's shortest digits, unless reading them as a double first would land on its neighbour.
    const double shortest = ParseDouble(fmt::format("{}", value)).value_or(0);
    Number(static_cast<float>(shortest) == value ? shortest : static_cast<double>(value));
}

void JsonWriter::Number(double value) {
    // The library's own shortest digits, in its own layout ("1.0", "1e21", "-0.0"), as every save was written.
    constexpr size_t kDigits = 25;
    char* const out = output->Next(kDigits);
    output->Put(rapidjson::internal::dtoa(std::isfinite(value) ? value : 0, out));
}

void JsonWriter::String(std::string_view value) {
    char* const out = output->Next(EscapedRoom(value) + 2);
    output->Put(WriteEscaped<Quoted::Yes>(out, value));
}

void JsonWriter::BeginString() {
    char* const out = output->Next(1);
    *out = '"';
    output->Unhanded(out + 1);
}

void JsonWriter::StringPiece(std::string_view text) {
    char* const out = output->buffer.Push(EscapedRoom(text));
    char* const end = WriteEscaped<Quoted::No>(out, text);
    output->buffer.Pop(EscapedRoom(text) - static_cast<size_t>(end - out));
}

void JsonWriter::EndString() {
    output->buffer.Put('"');
    output->Wrote();
}

void JsonWriter::HandOffEvery(size_t bytes, std::function<void(std::string_view)> take) {
    output->take = std::move(take);
    output->handOffBytes = bytes;
}

void JsonWriter::HandOffRest() {
    if (output->take && output->buffer.GetSize() > 0) output->HandOff();
}

std::string JsonWriter::Text() const { return {output->buffer.GetString(), output->buffer.GetSize()}; }
std::string_view JsonWriter::Written() const { return {output->buffer.GetString(), output->buffer.GetSize()}; }
