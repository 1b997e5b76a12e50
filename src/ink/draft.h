#pragma once

#include <string>
#include <vector>

#include "ink/budget.h"
#include "ink/output_stream.h"

namespace ink {

/// The line in the making. Nothing in it outlasts the line, so none of it is saved.
struct Draft {
    void Begin(std::uint64_t stepLimit) {
        budget.Refill(stepLimit);
        output.Clear();
        warnings.clear();
        stoppedOnPurpose = false;
    }

    Budget budget;
    OutputStream output{budget};
    std::vector<std::string> warnings;
    /// Whether the story said DONE or END, as against running out of content.
    bool stoppedOnPurpose = false;
};

}  // namespace ink
