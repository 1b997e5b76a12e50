#pragma once

#include "engine/scene/registry.h"

namespace tap {

/// Offers the offline service and its pages to scene files.
void RegisterComponents(engine::Registry& registry);

}  // namespace tap
