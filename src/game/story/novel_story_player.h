#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace Quorvel {

class NovelChoiceUI;
class NovelContentList;

/// Reads a story as a novel: a line each time the player asks for one, and two-way choices in between.
class NovelStoryPlayer : public Component {
public:
    struct SpeakerInfo {
        static void Describe(Schema<SpeakerInfo>& schema);

        std::string code;  ///< A line names its speaker with the tag "#code:".
        std::string displayName;
        Color textColor;
    };

    static inline Ref<NovelStoryPlayer> Instance;

    static void Describe(Schema<NovelStoryPlayer>& schema);

    void Play(std::string_view storyName);

    /// Goes on after a line. At a choice point it presents the choices again.
    void HandleInput() { _waitForInput = false; }
    void HandleChoose(int index);

    // An unknown speaker is nameless and white.
    std::string GetSpeakerName(std::string_view code) const { return FindSpeaker(code).displayName; }
    Color GetSpeakerColor(std::string_view code) const { return FindSpeaker(code).textColor; }

    Ref<NovelContentList> contentList;
    Ref<NovelChoiceUI> choiceUI;
    std::vector<SpeakerInfo> speakerInfos;
    Event<> onMeetChoices;
    Event<> onChooseChoice;
    Event<> onStoryEnd;

private:
    void Awake() override { Instance = this; }
    void Start() override;

    Routine PerformStory();
    SpeakerInfo FindSpeaker(std::string_view code) const;

    std::map<std::string, SpeakerInfo, std::less<>> _speakerDict;
    bool _waitForInput = true;
};

}  // namespace Quorvel
