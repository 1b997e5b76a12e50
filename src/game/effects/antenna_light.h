#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Colours the mesh on its object by whether a quest is set as the target.
class AntennaLight : public Component {
public:
    static void Describe(Schema<AntennaLight>& schema);

    /// The light does not notice a new target by itself.
    void UpdateColor() const;

    Color questEmptyColor{1, 0, 0, 1};
    Color questSetColor{0, 1, 0, 1};

private:
    void Start() override { UpdateColor(); }
};

}  // namespace Quorvel
