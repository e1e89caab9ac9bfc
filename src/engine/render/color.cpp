/*
 * Converts colours between hex text, HSV, float channels and bytes. Text output goes through the
 * byte form, so it is clamped and rounded as pixels are.
 */
#include "engine/render/color.h"

#include <fmt/core.h>

#include <charconv>

#include "base/numbers.h"
#include "base/text.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t digits = text.size() <= 4 ? 1 : 2;
    // Channels the text leaves out stay at 1, so a colour without alpha is opaque.
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // The parse must end just where the channel does, or a stray character such as the 'g' in
        // "1g" would pass.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single digit is a fraction of 15, so "8" equals "88": 8 / 15 = 136 / 255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Each channel is the same wave shifted round the hue circle. At hue 0 red has sector 5 and keeps
// `value`; green (3) and blue (1) fall to `value * (1 - saturation)`.
Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        const float sector = std::fmod(phase + hue * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::ToHex() const {
    const Rgba bytes = ToRgba();
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Rgba Color::ToRgba() const {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

std::string Colored(std::string_view text, Color color) { return Colored(text, '#' + color.ToHex()); }
