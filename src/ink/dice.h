#pragma once

#include <cstdint>

namespace ink {

/// A story's chance. It is all in two numbers, so that it is saved and taken back with the rest of the state.
struct Dice {
    std::int32_t seed = 0;
    std::int32_t lastRoll = 0;

    /// A number from 0 up to, but not including, `sides`.
    std::int64_t Roll(std::int64_t sides);

    /// Which of its `size` elements a shuffle shows on its pass number `pass`, counted from 0. Each round shows every
    /// element once. This rolls nothing: the order follows from the seed, the shuffle and the round.
    std::int32_t Shuffle(std::uint32_t shuffleSeed, std::int32_t pass, std::int32_t size) const;
};

}  // namespace ink
