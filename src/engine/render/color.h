#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// One pixel, not premultiplied.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Channels from 0 to 1: `Color{0.16f, 0.13f, 0.09f}`, `Color::Hex(0x29211a)`.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    /// RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Six upper-case digits, without '#'.
    std::string ToHex() const;
    Rgba ToRgba() const;

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// `t` is clamped to 0..1.
Color Lerp(Color from, Color to, float t);

/// `text` wrapped in the markup that shows it in `color`.
std::string Colored(std::string_view text, Color color);
