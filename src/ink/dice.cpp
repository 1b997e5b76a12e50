/*
 * Draws numbers from a generator that is seeded afresh on each call, so the two saved numbers are
 * the whole state. Roll puts its result back into the next seed; Shuffle only reads.
 */
#include "ink/dice.h"

#include <numeric>
#include <random>
#include <vector>

#include "ink/error.h"

namespace ink {
namespace {

using Generator = std::minstd_rand;

/// The generator's states run from 1 to its modulus, so seeds from 0 downwards count back from the top.
Generator Seeded(std::int64_t seed) {
    constexpr std::int64_t kModulus = Generator::modulus;
    seed %= kModulus;
    return Generator(static_cast<Generator::result_type>(seed > 0 ? seed : seed + kModulus - 1));
}

}  // namespace

std::int64_t Dice::Roll(std::int64_t sides) {
    // The sum is taken in 64 bits, where two int32 values cannot overflow. With `seed` 1 and
    // `lastRoll` 0 this draws 48271, and six sides give 1.
    lastRoll = static_cast<std::int32_t>(Seeded(std::int64_t{seed} + lastRoll)());
    return lastRoll % sides;
}

std::int32_t Dice::Shuffle(std::uint32_t shuffleSeed, std::int32_t pass, std::int32_t size) const {
    constexpr std::int32_t kMaxSize = 10'000;
    if (pass < 0 || size < 1 || size > kMaxSize) throw Error("a shuffle's size or count is out of range");

    // All passes of a round share this seed and replay the same draws. With size 3, pass 4 is in
    // round 1: one draw is dropped and the second returned.
    Generator generator = Seeded(std::int64_t{seed} + shuffleSeed + pass / size);
    std::vector<std::int32_t> unseen(size);
    std::iota(unseen.begin(), unseen.end(), 0);
    const auto draw = [&] { return unseen.begin() + static_cast<std::ptrdiff_t>(generator() % unseen.size()); };
    for (std::int32_t earlier = 0; earlier < pass % size; ++earlier) unseen.erase(draw());
    return *draw();
}

}  // namespace ink
