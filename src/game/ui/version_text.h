#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// Writes the game's version into the text on its object.
class VersionText : public Component {
public:
    static void Describe(Schema<VersionText>& schema);

    std::string format = "{0}";

private:
    void Start() override;
};

}  // namespace Quorvel
