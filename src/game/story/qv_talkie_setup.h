#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

/// Tells the caption who speaks in a level, and the brain which barks there are.
class QVTalkieSetup : public Component {
public:
    struct SpeakerInfo {
        static void Describe(Schema<SpeakerInfo>& schema);

        std::string id;
        std::string displayName;  ///< Rich text, put straight before the line.
    };

    struct BarkInfo {
        static void Describe(Schema<BarkInfo>& schema);

        std::string type;
        StoryPath storyName;
        float coolDownTime = 0;
    };

    static void Describe(Schema<QVTalkieSetup>& schema);

    bool firstSpeakerIsDefault = false;
    std::vector<SpeakerInfo> speakers;
    std::vector<BarkInfo> barks;

private:
    void Start() override;
};

}  // namespace Quorvel
