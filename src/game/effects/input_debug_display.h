#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// A readout of the frame rate, for debugging.
class InputDebugDisplay : public Component {
public:
    static void Describe(Schema<InputDebugDisplay>& schema);

    Ref<Text> displayText;

private:
    void Start() override { StartRoutine(ShowFrameRate()); }

    Routine ShowFrameRate();
};

}  // namespace Quorvel
