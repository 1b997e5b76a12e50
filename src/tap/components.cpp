#include "tap/components.h"

#include "tap/offline_service.h"

namespace tap {

void RegisterComponents(engine::Registry& registry) {
    registry.Add<OfflineService>();
}

}  // namespace tap
