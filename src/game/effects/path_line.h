#pragma once

#include "engine/camera/smooth_path.h"
#include "game/prelude.h"

namespace Quorvel {

/// Lays the line on its object along a smooth path.
class PathLine : public Component {
public:
    static void Describe(Schema<PathLine>& schema);

    Ref<SmoothPath> path;

private:
    void Start() override;
};

}  // namespace Quorvel
