#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "game/story/compiled_story.h"
#include "game/story/provider.h"

namespace Quorvel {

/// Owns the one main story that every scene reads. They share its position, so each begins with `LoadStory`.
class StoryManager : public Component {
public:
    static inline Ref<StoryManager> Instance;

    static void Describe(Schema<StoryManager>& schema);

    /// Begins the story anew, from a saved state unless that is empty. The providers stay.
    void Load(std::string_view state);

    /// The state to save: the snapshot while there is one, so that a level counts only once it is won.
    std::string SaveState();
    void Snapshot() { _backupState = Story().SaveState(); }
    void Apply() { _backupState.clear(); }
    void Recover();

    /// Jumps to a knot or a stitch.
    void LoadStory(std::string_view storyId) { Story().GoTo(storyId); }

    /// The next line, as a rule with its line feed. None if the story waits for a choice, or is over.
    std::optional<std::string> GetNextLine();
    bool CanContinue() { return Story().CanContinue(); }
    const std::vector<std::string>& CurrentTags() { return Story().Tags(); }

    int GetChoiceCount() { return static_cast<int>(Story().Choices().size()); }

    /// Gives each slot its choice's text, or the empty text. With no choices it is false, and changes nothing.
    bool GetChoices(std::span<std::string> choices);
    void Choose(int index) { Story().Choose(index); }

    void SwitchFlow(std::string_view flowName) { Story().SwitchFlow(flowName); }
    void SwitchToDefaultFlow() { Story().SwitchToDefaultFlow(); }
    void RemoveFlow(std::string_view flowName) { Story().RemoveFlow(flowName); }

    /// `T` is bool, int, float or std::string. Throws when the variable holds something else.
    template <class T>
    T GetVariable(std::string_view varName) {
        const ink::Value value = Story().GetVariable(varName);
        if (std::holds_alternative<std::monostate>(value)) return T();
        if (!std::holds_alternative<T>(value)) throw Error("the story's variable \"{}\" has another type", varName);
        return std::get<T>(value);
    }
    void SetVariable(std::string_view varName, const ink::Value& value) { Story().SetVariable(varName, value); }

    Asset<CompiledStory> storyText;

    // Who answers the story's external functions of the same names.
    Provider<bool(int)> TryConsumeSP;
    Provider<ink::Value(std::string_view)> GetStatistics;
    Provider<void(int)> GivePlayerSP;

private:
    void Awake() override { Instance = this; }

    ink::Story& Story();

    std::optional<ink::Story> _story;
    std::string _backupState;
};

}  // namespace Quorvel
