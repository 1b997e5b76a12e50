#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/node.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/names.h"

// How values are written in content files. A type becomes usable as a field, or as the argument of an operation,
// by declaring an overload of `Read` beside itself.

namespace engine {

class Object;

/// What a value may need to know of the place at which it is read.
struct ReadContext {
    /// The object whose component is being read, from which paths start. Null in a data asset.
    Object* origin = nullptr;

    /// Set when content is checked rather than played, to run the checks that are too slow for a scene load.
    bool thorough = false;
};

void Read(const Node& node, bool& value, const ReadContext& context);
void Read(const Node& node, int& value, const ReadContext& context);
void Read(const Node& node, float& value, const ReadContext& context);
void Read(const Node& node, std::string& value, const ReadContext& context);

/// `[x, y]` or `[x, y, z]`, or one number for every axis. Two numbers leave z as it is.
void Read(const Node& node, Vec2& value, const ReadContext& context);
void Read(const Node& node, Vec3& value, const ReadContext& context);
void Read(const Node& node, Vec4& value, const ReadContext& context);

/// Degrees about z, or `[pitch, yaw, roll]`.
void Read(const Node& node, Quat& value, const ReadContext& context);

/// `"#RRGGBB"`, `"#RRGGBBAA"`, a name from data/Palette.yaml, or `[either, alpha]`.
void Read(const Node& node, Color& value, const ReadContext& context);

/// `{colors: keys, alphas: keys}`, either of which may be left out, or one colour.
void Read(const Node& node, Gradient& value, const ReadContext& context);

/// The index of the name that `node` gives.
int ReadChoice(const Node& node, std::span<const std::string_view> names);

/// An enumerator, by name.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Node& node, Enum& value, const ReadContext&) {
    value = static_cast<Enum>(ReadChoice(node, kEnumNames<Enum>));
}

template <class T>
void Read(const Node& node, std::optional<T>& value, const ReadContext& context) {
    Read(node, value.emplace(), context);
}

template <class T>
void Read(const Node& node, std::vector<T>& values, const ReadContext& context) {
    const auto items = node.Items();
    values.clear();
    values.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], values[i], context);
}

template <class T, std::size_t Count>
void Read(const Node& node, std::array<T, Count>& values, const ReadContext& context) {
    const auto items = node.Items();
    if (items.size() != Count) node.Fail("expected a list of {}", Count);
    for (std::size_t i = 0; i < Count; ++i) Read(items[i], values[i], context);
}

/// `[[time, value], [time, value, ease], ...]`, or one value for all times.
template <class T>
void Read(const Node& node, Keyframes<T>& value, const ReadContext& context) {
    value.keys.clear();
    if (node.IsText()) return Read(node, value.keys.emplace_back().value, context);

    for (const Node& item : node.Items()) {
        const auto parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("expected [time, value] or [time, value, ease]");

        typename Keyframes<T>::Key key;
        Read(parts[0], key.time, context);
        Read(parts[1], key.value, context);
        if (parts.size() == 3) Read(parts[2], key.ease, context);
        if (!value.keys.empty() && key.time < value.EndTime()) item.Fail("expected keys in order of time");
        value.keys.push_back(key);
    }
}

template <class T>
T ReadAs(const Node& node, const ReadContext& context = {}) {
    T value{};
    Read(node, value, context);
    return value;
}

}  // namespace engine
