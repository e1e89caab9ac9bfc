#include "base/json.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <variant>

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/pointer.h>
#include <rapidjson/prettywriter.h>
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
using PrettyWriter = rapidjson::PrettyWriter<TextBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator>;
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
/// nothing but "[" would otherwise take many times its size before it was found damaged.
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

/// Whether an escaped text is a whole string, in its quotes, or a piece of one.
enum class Quoted : bool { No, Yes };

/// Appends `text` escaped as the library's writer escapes a string: a quote, a backslash and the control bytes, the
/// common ones by a letter and the rest as \u00XX; every other byte, UTF-8 or not, as it stands.
void AppendEscaped(TextBuffer& buffer, std::string_view text, Quoted quoted) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr size_t kLongestEscape = 6;
    // Room for every byte at its longest and the quotes, and what is left over given back at the end.
    const size_t room = kLongestEscape * text.size() + 2;
    char* const start = buffer.Push(room);
    char* out = start;
    if (quoted == Quoted::Yes) *out++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\') {
            *out++ = c;
            continue;
        }
        *out++ = '\\';
        switch (c) {
            case '"': *out++ = '"'; break;
            case '\\': *out++ = '\\'; break;
            case '\b': *out++ = 'b'; break;
            case '\t': *out++ = 't'; break;
            case '\n': *out++ = 'n'; break;
            case '\f': *out++ = 'f'; break;
            case '\r': *out++ = 'r'; break;
            default:
                for (const char digit : {'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]}) *out++ = digit;
        }
    }
    if (quoted == Quoted::Yes) *out++ = '"';
    buffer.Pop(room - static_cast<size_t>(out - start));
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

/// The library's writers, compact or pretty, in which every save and its checksum have been written.
struct JsonWriter::Output {
    explicit Output(JsonLayout layout) {
        if (layout == JsonLayout::Pretty) writer.emplace<PrettyWriter>(buffer).SetIndent(' ', kIndent);
    }

    /// Writes one token, then hands the text off if it has grown enough.
    void operator()(auto write) {
        std::visit(write, writer);
        Wrote();
    }

    void Wrote() {
        if (take && buffer.GetSize() >= handOffBytes) HandOff();
    }

    void HandOff() {
        take({buffer.GetString(), buffer.GetSize()});
        // The library's writer keeps its own place and never reads back what it wrote.
        buffer.Clear();
    }

    TextBuffer buffer;
    std::variant<CompactWriter, PrettyWriter> writer{std::in_place_type<CompactWriter>, buffer};
    std::function<void(std::string_view)> take;
    size_t handOffBytes = 0;
};

JsonWriter::JsonWriter(JsonLayout layout) : output(std::make_unique<Output>(layout)) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() {
    (*output)([](auto& writer) { writer.StartObject(); });
}
void JsonWriter::Key(std::string_view key) {
    (*output)([key](auto& writer) { writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size())); });
}
void JsonWriter::EndObject() {
    (*output)([](auto& writer) { writer.EndObject(); });
}
void JsonWriter::BeginArray() {
    (*output)([](auto& writer) { writer.StartArray(); });
}
void JsonWriter::EndArray() {
    (*output)([](auto& writer) { writer.EndArray(); });
}
void JsonWriter::Null() {
    (*output)([](auto& writer) { writer.Null(); });
}
void JsonWriter::Bool(bool value) {
    (*output)([value](auto& writer) { writer.Bool(value); });
}
void JsonWriter::Integer(int64_t value) {
    (*output)([value](auto& writer) { writer.Int64(value); });
}

void JsonWriter::Number(float value) {
    // The float's shortest digits, unless reading them as a double first would land on its neighbour.
    const double shortest = ParseDouble(fmt::format("{}", value)).value_or(0);
    Number(static_cast<float>(shortest) == value ? shortest : static_cast<double>(value));
}

void JsonWriter::Number(double value) {
    (*output)([value](auto& writer) { writer.Double(std::isfinite(value) ? value : 0); });
}

/// The writer only places a string; its text goes straight into the buffer.
void JsonWriter::String(std::string_view value) {
    std::visit([](auto& writer) { writer.RawValue("", 0, rapidjson::kStringType); }, output->writer);
    AppendEscaped(output->buffer, value, Quoted::Yes);
    output->Wrote();
}

void JsonWriter::BeginString() {
    std::visit([](auto& writer) { writer.RawValue("", 0, rapidjson::kStringType); }, output->writer);
    output->buffer.Put('"');
}

void JsonWriter::StringPiece(std::string_view text) { AppendEscaped(output->buffer, text, Quoted::No); }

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
