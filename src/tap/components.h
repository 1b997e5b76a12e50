#pragma once

#include "engine/scene/registry.h"

namespace tap {

/// Offers the offline service to scene files.
void RegisterComponents(engine::Registry& registry);

}  // namespace tap
