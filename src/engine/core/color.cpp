/*
 * Converts colours between hex text, floats in 0..1 and bytes.
 */
#include "engine/core/color.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    // The sizeof of a literal counts its terminating zero, which makes up for the '#': 9 with
    // alpha, 7 without.
    const bool hasAlpha = text.size() == sizeof "RRGGBBAA";
    if (!text.starts_with('#') || (text.size() != sizeof "RRGGBB" && !hasAlpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so only a full read counts.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Opaque alpha fills the low byte: FF8000 becomes FF8000FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto bytes = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2]);
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace engine
