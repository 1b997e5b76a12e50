#pragma once

#include <string>
#include <string_view>

#include "game/dialogue_ui/qv_choice_prompt.h"
#include "game/dialogue_ui/qv_dialog_ui.h"
#include "game/dialogue_ui/qv_reply_module.h"
#include "game/prelude.h"

namespace Quorvel {

struct PerformCodeCommand;

/// Plays a satellite's story as a conversation in the radio window. It runs by itself from line to line, and waits for
/// the player only at a choice and at the end.
class QVDialogManager : public Behaviour {
public:
    static inline Ref<QVDialogManager> Instance;

    static void Describe(Schema<QVDialogManager>& schema);

    void PlayStory(std::string_view storyName);

    /// A reply button was pressed. Once the dialogue has ended, any of them leaves it.
    void HandleChoseChoice(int index);

    Ref<QVDialogUI> dialogUI;
    Ref<QVReplyModule> replyModule;
    Ref<QVChoicePrompt> choicePrompt;
    float waitBetweenLines = 0.7f;  ///< On average.
    float waitAfterChose = 0.7f;
    float waitBeforeEnter = 1;
    float waitBeforeShowFirstLine = 0.6f;
    float waitAfterStoryEnd = 0.8f;
    Event<> onStoryStart;
    Event<> onStoryEnd;
    Event<> onGameWin;  ///< Follows `onStoryEnd` when a line carried [flow=win].

private:
    /// What is left of a story line once its codes have been acted on.
    struct Message {
        std::string_view sender;
        std::string text;
        bool endsDialog = false;
    };

    void Awake() override;

    Routine PerformStory();
    Routine PerformLines();
    Routine Send(std::string sender, std::string text);
    Routine AskForReply(int choiceCount);
    Message ProcessLine(const std::string& line);
    void HandOver(const PerformCodeCommand& command, std::string_view line) const;

    void HandleStoryEnd();
    void HandleStoryExit();
    Routine DelayChooseChoice(int index);
    Routine DelayInvokeStoryEnd();

    bool _waitForTyping = false;
    bool _waitForInput = false;
    bool _waitForExitInput = false;
    bool _gameWinAfterDialog = false;
};

}  // namespace Quorvel
