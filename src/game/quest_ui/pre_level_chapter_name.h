#pragma once

#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// Writes the chapter's title into the text on its object.
class PreLevelChapterName : public Component {
public:
    static void Describe(Schema<PreLevelChapterName>& schema);

    std::string formatText;  ///< {0} is the chapter's number, {1} its name and {2} its time.

private:
    void Start() override;
};

}  // namespace Quorvel
