#pragma once

#include <string>

namespace tap {

/// How the game introduces itself to the account service. Never log it.
struct Config {
    enum class Region { CN };

    /// The values that this build was configured with; they are empty by default.
    static Config OfThisBuild();

    std::string clientId;
    std::string clientToken;
    std::string endpoint;
    Region region = Region::CN;
};

}  // namespace tap
