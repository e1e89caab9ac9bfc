#include "base/hash.h"

#include "base/text.h"

int Hash31(std::string_view text, int start) {
    // Every battle roll hashes four ids. They are nearly always ASCII, which needs no conversion.
    int hash = start;
    for (; !text.empty() && static_cast<unsigned char>(text.front()) < 0x80; text.remove_prefix(1)) {
        hash = hash * 31 + text.front();
    }
    if (text.empty()) return hash;
    for (const char16_t unit : ToUtf16(text)) hash = hash * 31 + unit;
    return hash;
}

uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char16_t unit : ToUtf16(text)) hash = (hash ^ unit) * 16777619u;
    return hash;
}
