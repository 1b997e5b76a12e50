#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// A field that names something for the system's browser: an "https://" address, or a page that ships with the game
/// such as "help/index.html". Anything else is refused at load.
struct Link {
    void Open() const;

    std::string address;
};

void Read(const Node& node, Link& value, const ReadContext& context);

}  // namespace Quorvel
