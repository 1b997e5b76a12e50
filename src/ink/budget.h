#pragma once

#include <cstdint>

#include "ink/datum.h"
#include "ink/error.h"

namespace ink {

/// The work that one line may take. An instruction costs one step, and more when it scans, copies or keeps something
/// large, so a story that loops or grows without end fails soon, and before memory runs out.
class Budget {
public:
    void Refill(std::uint64_t steps) { _left = steps; }

    void Spend(std::uint64_t steps) {
        if (steps > _left) throw Error("the line never ends, or takes too much work");
        _left -= steps;
    }
    void SpendOn(const Datum& operand) {
        if (const Text* text = operand.If<Text>()) SpendOnText(text->chars.size());
        if (const List* list = operand.If<List>()) Spend(list->items.size());
    }
    void SpendOnText(std::size_t bytes) { Spend(bytes / kBytesPerStep); }
    void SpendOnScanning(std::size_t elements) { Spend(elements / kScannedPerStep); }
    void SpendOnCopying(std::size_t elements) { Spend(elements * kStepsPerCopied); }
    void SpendOnKeeping(std::size_t elements) { Spend(elements * kStepsPerKept); }

private:
    static constexpr std::size_t kBytesPerStep = 2;
    static constexpr std::size_t kScannedPerStep = 16;
    static constexpr std::size_t kStepsPerCopied = 4;
    static constexpr std::size_t kStepsPerKept = 128;

    std::uint64_t _left = 0;
};

}  // namespace ink
