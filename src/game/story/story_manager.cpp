/*
 * Wraps one ink story, connects its external functions to the providers and keeps an optional
 * backup of its state. Load has to come first, since Story() throws until then. Snapshot fills the
 * backup, SaveState prefers it, and Recover returns to it without clearing it.
 */
#include "game/story/story_manager.h"

#include "game/story/story_arguments.h"

namespace Quorvel {

void StoryManager::Describe(Schema<StoryManager>& schema) {
    schema.Required("storyText", &StoryManager::storyText);
}

void StoryManager::Load(std::string_view state) {
    _story = storyText->Begin();
    // The bindings are made on each newly begun story. They look up the provider when called, so
    // one may be set after loading.
    _story->Bind("tryConsumeSP", [this](auto arguments) { return TryConsumeSP(OnlyArgument<int>(arguments)); });
    _story->Bind("givePlayerSP", [this](auto arguments) {
        GivePlayerSP(OnlyArgument<int>(arguments));
        return ink::Value();
    });
    _story->Bind("getStatistics",
                 [this](auto arguments) { return GetStatistics(OnlyArgument<std::string>(arguments)); });

    // A snapshot from the former run would otherwise be what SaveState returns.
    _backupState.clear();
    if (!state.empty()) _story->LoadState(state);
}

std::string StoryManager::SaveState() {
    return _backupState.empty() ? Story().SaveState() : _backupState;
}

void StoryManager::Recover() {
    if (_backupState.empty()) return LogWarning("Can't recover StoryManager state, because there is no valid data");
    Story().LoadState(_backupState);
}

std::optional<std::string> StoryManager::GetNextLine() {
    if (!CanContinue()) return std::nullopt;
    return Story().Continue();
}

bool StoryManager::GetChoices(std::span<std::string> choices) {
    std::vector<std::string> texts = Story().Choices();
    if (texts.empty()) return false;
    // Fits the texts to the slots: two choices in three slots leave the last one empty, and
    // choices beyond the slots are dropped.
    texts.resize(choices.size());
    std::ranges::move(texts, choices.begin());
    return true;
}

ink::Story& StoryManager::Story() {
    if (!_story) throw Error("the story has not been loaded yet");
    return *_story;
}

}  // namespace Quorvel
