#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace engine {

/// A value that runs through keys, and holds the first and the last key's value beyond them.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;  ///< Shapes the way from the previous key to this one.
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> initial) : keys(initial) {}

    static Keyframes Constant(const T& value) { return {Key{0, value}}; }

    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (to == keys.begin()) return to->value;
        const Key& from = to[-1];
        if (to == keys.end()) return from.value;
        return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
    }

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;  ///< In order of time.
};

using Curve = Keyframes<float>;

/// Colour and alpha along 0..1, each with keys of its own. The two multiply.
struct Gradient {
    Keyframes<Color> colors = Keyframes<Color>::Constant(kWhite);
    Curve alphas = Curve::Constant(1);

    Color Evaluate(float t) const { return colors.Evaluate(t).Faded(alphas.Evaluate(t)); }
};

}  // namespace engine
