/*
 * Fills three fields from build constants; the region keeps its default.
 */
#include "tap/config.h"

#include "tap_build_settings.h"

namespace tap {

Config Config::OfThisBuild() {
    return {kClientId, kClientToken, kEndpoint};
}

}  // namespace tap
