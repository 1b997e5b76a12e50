#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// A field that names something for the system's browser: an "https://" address, or a page that ships with the game
/// such as "help/index.html". Anything else is refused at load. Where no browser takes one of the game's pages, the
/// game shows the page's words itself.
struct Link {
    void Open() const;

    std::string address;
};

void Read(const Node& node, Link& value, const ReadContext& context);

}  // namespace Quorvel
