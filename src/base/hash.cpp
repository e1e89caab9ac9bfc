#include "base/hash.h"

#include "base/text.h"

int Hash31(std::string_view text, int start) {
    int hash = start;
    for (const char16_t unit : ToUtf16(text)) hash = hash * 31 + unit;
    return hash;
}

uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char16_t unit : ToUtf16(text)) hash = (hash ^ unit) * 16777619u;
    return hash;
}
