#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/numbers.h"

// A record lists its fields once, and is read and written from that list:
//
//     static void Fields(auto& self, auto& field) { field("level", self.level); }
//
// A field is a bool, a number, an enum, a string, a record, or a std::vector or std::optional of those. Keys are
// written in order, and an empty optional is left out. On reading, a key that is missing, null or of the wrong kind
// keeps the default, a number beyond the field's range takes the nearest one it holds, a list is replaced, and unknown
// keys are ignored.

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A view of one value of a JsonDocument, valid while that lives. A missing member or element reads as null.
class JsonValue {
public:
    JsonValue() = default;

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;

    bool HasKey(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;
    /// Looks at position `cursor` first and moves it on, which makes reading keys in their written order linear.
    JsonValue Member(std::string_view key, unsigned& cursor) const;
    std::vector<std::string> Keys() const;

    /// The number of elements of an array.
    int Size() const;
    JsonValue Element(int index) const;

    std::optional<bool> AsBool() const;
    /// Exact for every 64-bit integer; other numbers are truncated.
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string_view> AsString() const;

    /// The value as compact JSON.
    std::string Text() const;
    bool operator==(const JsonValue& other) const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : node(node) {}
    const void* node = nullptr;
};

class JsonDocument {
public:
    /// Throws JsonError when the text is not JSON in UTF-8, or nests absurdly deep.
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();

    JsonValue Root() const;

    /// Replaces the value at a dotted path such as "fellows.0.level". Throws JsonError when there is none.
    void Replace(std::string_view path, JsonValue value);
    /// The value at a dotted path, if there is one.
    std::optional<JsonValue> Find(std::string_view path) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

/// Compact text has no white space; pretty text puts each member and element on a line of its own, indented.
enum class JsonLayout { Compact, Pretty };

class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout = JsonLayout::Compact);
    ~JsonWriter();

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();
    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    /// A string given in pieces, each escaped as it comes, between BeginString and EndString. Escaping goes a byte at a
    /// time, so the pieces may be cut anywhere and give the bytes of the whole.
    void BeginString();
    void StringPiece(std::string_view text);
    void EndString();

    /// From now on, whenever the text not yet handed reaches `bytes`, hands it to `take` at the end of a token and
    /// forgets it, so that the text can be taken in hand while more is written. A string is never cut.
    void HandOffEvery(size_t bytes, std::function<void(std::string_view)> take);
    /// Hands what is left.
    void HandOffRest();

    /// What has been written and not handed off.
    std::string Text() const;
    /// The same, in place: good until the next write.
    std::string_view Written() const;

private:
    struct Output;
    std::unique_ptr<Output> output;
};

namespace json_detail {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

struct FieldWriter;
struct FieldReader;

}  // namespace json_detail

template <class T>
void WriteJson(JsonWriter& writer, const T& value);
template <class T>
void ReadJson(JsonValue json, T& value);

struct json_detail::FieldWriter {
    JsonWriter& writer;

    template <class T>
    void operator()(std::string_view key, const T& value) {
        if constexpr (kIsOptional<T>) {
            if (!value) return;
        }
        writer.Key(key);
        WriteJson(writer, value);
    }
};

struct json_detail::FieldReader {
    JsonValue object;
    unsigned cursor = 0;

    template <class T>
    void operator()(std::string_view key, T& value) {
        ReadJson(object.Member(key, cursor), value);
    }
};

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.String(value);
    } else if constexpr (json_detail::kIsOptional<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (json_detail::kIsList<T>) {
        writer.BeginArray();
        for (const typename T::value_type& element : value) WriteJson(writer, element);
        writer.EndArray();
    } else {
        json_detail::FieldWriter field{writer};
        writer.BeginObject();
        T::Fields(value, field);
        writer.EndObject();
    }
}

template <class T>
void ReadJson(JsonValue json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool().value_or(value);
    } else if constexpr (std::integral<T> && sizeof(T) < sizeof(int64_t)) {
        // A number that the field cannot hold takes the nearest that it can, rather than wrapping round.
        if (const auto number = json.AsInteger()) {
            value =
                static_cast<T>(Clamp<int64_t>(*number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        }
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        if (const auto number = json.AsInteger()) value = static_cast<T>(*number);
    } else if constexpr (std::floating_point<T>) {
        if (const auto number = json.AsNumber()) {
            value = static_cast<T>(Clamp(*number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
        }
    } else if constexpr (std::same_as<T, std::string>) {
        if (const auto text = json.AsString()) value = *text;
    } else if constexpr (json_detail::kIsOptional<T>) {
        if (!json.IsNull()) ReadJson(json, value.emplace());
    } else if constexpr (json_detail::kIsList<T>) {
        if (!json.IsArray()) return;
        value.clear();
        value.reserve(json.Size());
        for (int i = 0, size = json.Size(); i < size; ++i) {
            typename T::value_type element{};
            ReadJson(json.Element(i), element);
            value.push_back(std::move(element));
        }
    } else if (json.IsObject()) {
        json_detail::FieldReader field{json};
        T::Fields(value, field);
    }
}

template <class Record>
std::string ToJson(const Record& record, JsonLayout layout = JsonLayout::Compact) {
    JsonWriter writer(layout);
    WriteJson(writer, record);
    return writer.Text();
}

/// Throws JsonError unless the text is a JSON object.
template <class Record>
Record FromJson(std::string_view text) {
    const JsonDocument document(text);
    if (!document.Root().IsObject()) throw JsonError("JSON must be an object");
    Record record;
    ReadJson(document.Root(), record);
    return record;
}
