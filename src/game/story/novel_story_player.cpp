/*
 * Runs a story as a coroutine that shows a line or a pair of choices, then waits until
 * _waitForInput is cleared. HandleInput clears it to go on after a line, and HandleChoose does so
 * after passing the choice to the story manager. When neither lines nor choices are left, the loop
 * ends and onStoryEnd is raised.
 */
#include "game/story/novel_story_player.h"

#include <array>

#include "game/dialogue_ui/novel_choice_ui.h"
#include "game/dialogue_ui/novel_content_list.h"
#include "game/story/story_manager.h"

namespace Quorvel {

void NovelStoryPlayer::SpeakerInfo::Describe(Schema<SpeakerInfo>& schema) {
    schema.Required("code", &SpeakerInfo::code)
        .Field("displayName", &SpeakerInfo::displayName)
        .Field("textColor", &SpeakerInfo::textColor);
}

void NovelStoryPlayer::Describe(Schema<NovelStoryPlayer>& schema) {
    schema.Field("contentList", &NovelStoryPlayer::contentList)
        .Field("choiceUI", &NovelStoryPlayer::choiceUI)
        .Field("speakerInfos", &NovelStoryPlayer::speakerInfos)
        .Event("onMeetChoices", &NovelStoryPlayer::onMeetChoices)
        .Event("onChooseChoice", &NovelStoryPlayer::onChooseChoice)
        .Event("onStoryEnd", &NovelStoryPlayer::onStoryEnd)
        .Operation("HandleChoose", &NovelStoryPlayer::HandleChoose);
}

void NovelStoryPlayer::Start() {
    contentList->onRequestNextLine.Add(this, &NovelStoryPlayer::HandleInput);
    for (const SpeakerInfo& speaker : speakerInfos) {
        // The map would keep the first entry and quietly drop the second, so a repeated code is
        // made an error.
        const bool isNew = _speakerDict.emplace(speaker.code, speaker).second;
        if (!isNew) throw Error("the speaker \"{}\" is listed twice", speaker.code);
    }
}

void NovelStoryPlayer::Play(std::string_view storyName) {
    StoryManager::Instance->LoadStory(storyName);
    StartRoutine(PerformStory());
}

void NovelStoryPlayer::HandleChoose(int index) {
    StoryManager::Instance->Choose(index);
    // Cleared after Choose, so that the loop reads on from the chosen branch when it wakes.
    _waitForInput = false;
    onChooseChoice.Raise();
}

Routine NovelStoryPlayer::PerformStory() {
    const Ref<StoryManager> story = StoryManager::Instance;
    std::array<std::string, 2> choices;
    while (true) {
        // Choices are looked at only once the lines have run out.
        if (const std::optional<std::string> line = story->GetNextLine()) {
            contentList->Add(*line);
        } else if (story->GetChoices(choices)) {
            onMeetChoices.Raise();
            choiceUI->SetChoices(choices[0], choices[1]);
        } else {
            break;
        }
        // The input that ended the last wait left this false. Unless it is set again on each turn,
        // the loop would run on without waiting for the player.
        _waitForInput = true;
        co_await While(_waitForInput);
    }
    onStoryEnd.Raise();
}

NovelStoryPlayer::SpeakerInfo NovelStoryPlayer::FindSpeaker(std::string_view code) const {
    const auto found = _speakerDict.find(code);
    return found == _speakerDict.end() ? SpeakerInfo() : found->second;
}

}  // namespace Quorvel
