/*
 * Plays a story as an exchange of messages. PlayStory starts PerformStory, which sends an opening,
 * runs the lines and replies, sends a closing and puts up the exit prompt. The routines wait on
 * flags: the UI's onTypeEnd clears _waitForTyping, and a reply clears _waitForInput after a delay.
 * HandleChoseChoice serves both replies and the final exit, which _waitForExitInput tells apart.
 */
#include "game/story/qv_dialog_manager.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/story/perform_code_parser.h"
#include "game/story/qv_dialog_command_manager.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

constexpr std::string_view kSatellite = "卫星";
constexpr std::string_view kCraft = "本机";
constexpr std::string_view kSystem = "系统";
constexpr std::string_view kEnded = "通信已结束";

constexpr int kReplyButtons = 3;
// A pause of 1 second varies between 0.75 and 1.25.
constexpr float kPaceVariation = 0.25f;

std::string SystemText(std::string_view text) {
    // A story line ends in a line feed, which would push the closing bracket to the next line.
    // "Docked\n" becomes "[ Docked ]".
    return fmt::format("[ {} ]", Trim(text, "\n"));
}

}  // namespace

void QVDialogManager::Describe(Schema<QVDialogManager>& schema) {
    schema.Needs<QVDialogCommandManager>()
        .Field("dialogUI", &QVDialogManager::dialogUI)
        .Field("replyModule", &QVDialogManager::replyModule)
        .Field("choicePrompt", &QVDialogManager::choicePrompt)
        .Field("waitBetweenLines", &QVDialogManager::waitBetweenLines)
        .Field("waitAfterChose", &QVDialogManager::waitAfterChose)
        .Field("waitBeforeEnter", &QVDialogManager::waitBeforeEnter)
        .Field("waitBeforeShowFirstLine", &QVDialogManager::waitBeforeShowFirstLine)
        .Field("waitAfterStoryEnd", &QVDialogManager::waitAfterStoryEnd)
        .Event("onStoryStart", &QVDialogManager::onStoryStart)
        .Event("onStoryEnd", &QVDialogManager::onStoryEnd)
        .Event("onGameWin", &QVDialogManager::onGameWin)
        .Operation("HandleChoseChoice", &QVDialogManager::HandleChoseChoice);
}

void QVDialogManager::PlayStory(std::string_view storyName) {
    StoryManager::Instance->LoadStory(storyName);
    onStoryStart.Raise();
    StartRoutine(PerformStory());
}

void QVDialogManager::HandleChoseChoice(int index) {
    // Neither flag is set when a second finger lets go of its button just after the first has left the dialogue.
    if (std::exchange(_waitForExitInput, false)) {
        HandleStoryExit();
    } else if (_waitForInput) {
        replyModule->SetState(false, false);
        choicePrompt->ClearChoices();
        StartRoutine(DelayChooseChoice(index));
    }
}

void QVDialogManager::Awake() {
    Instance = this;
    dialogUI->onTypeEnd.Add(this, [this] { _waitForTyping = false; });
}

Routine QVDialogManager::PerformStory() {
    co_await Seconds(waitBeforeEnter);
    dialogUI->HandleNewStoryStart();
    replyModule->Show();
    co_await Seconds(waitBeforeShowFirstLine);
    co_await Send(std::string(kSystem), SystemText("通信开始"));

    // Comes back at an [end] code, or when neither lines nor choices are left. Both ways lead to
    // the same closing.
    co_await PerformLines();

    dialogUI->SetLoadingState(false);
    dialogUI->dialogTitle->SetTextContent(kEnded);
    // Waits until the message is typed and its pause is over, so the exit prompt comes after it.
    co_await Send(std::string(kSystem), SystemText(kEnded));
    HandleStoryEnd();
}

Routine QVDialogManager::PerformLines() {
    const Ref<StoryManager> story = StoryManager::Instance;
    while (true) {
        dialogUI->SetLoadingState(true);
        while (const std::optional<std::string> line = story->GetNextLine()) {
            const Message message = ProcessLine(*line);
            // Lines after an [end] are not read, and the text of its own line is dropped.
            if (message.endsDialog) co_return;
            // A line of codes alone, such as "[hide]\n", leaves only a line feed. It shows no
            // message, though its codes have taken effect by now.
            if (!message.text.empty() && message.text != "\n") co_await Send(std::string(message.sender), message.text);
        }
        const int choiceCount = story->GetChoiceCount();
        if (choiceCount == 0) co_return;
        co_await AskForReply(choiceCount);
    }
}

// The strings are taken by value, so the routine owns them across its waits.
Routine QVDialogManager::Send(std::string sender, std::string text) {
    dialogUI->AddNewMessage(sender, text);
    _waitForTyping = true;
    co_await While(_waitForTyping);
    co_await Seconds(waitBetweenLines * Random::Get().Range(1 - kPaceVariation, 1 + kPaceVariation));
}

Routine QVDialogManager::AskForReply(int choiceCount) {
    dialogUI->SetLoadingState(false);
    // Set before the buttons are enabled, since HandleChoseChoice ignores a press that finds no
    // flag set.
    _waitForInput = true;
    replyModule->SetState(true, false);
    replyModule->SetChoiceNumber(choiceCount);
    // With four or more choices the prompt is left out, and only replyModule is told their number.
    if (choiceCount <= kReplyButtons) {
        std::array<std::string, kReplyButtons> choices;
        StoryManager::Instance->GetChoices(choices);
        choicePrompt->ShowChoices(choices[0], choices[1], choices[2]);
    }
    co_await While(_waitForInput);
}

// A code counts for its whole line wherever it stands, so "[me]Hi" and "Hi[me]" give the same
// message. If several codes name a sender, the last one wins.
QVDialogManager::Message QVDialogManager::ProcessLine(const std::string& line) {
    Message message{.sender = kSatellite};
    bool system = false;
    for (const PerformCodeCommand& command : PerformCodeParser::Parse(line)) {
        const std::string& code = command.Command;
        if (command.IsContent()) {
            message.text += command.Value;
        } else if (code == "activate" || code == "hide") {
            HandOver(command, line);
        } else if (code == "me") {
            message.sender = kCraft;
        } else if (code == "sys") {
            message.sender = kSystem;
            system = true;
        } else if (code == "flow" && command.Value == "win") {
            // Only noted here, because the win is announced after the dialogue has been left.
            _gameWinAfterDialog = true;
        } else if (code == "end") {
            // Codes before [end] in the line have already been carried out or handed over, and
            // those after it are skipped.
            return {.endsDialog = true};
        }
    }
    // Done last, when the text pieces from around the codes have all been joined.
    if (system) message.text = SystemText(message.text);
    return message;
}

void QVDialogManager::HandOver(const PerformCodeCommand& command, std::string_view line) const {
    try {
        // A bad slot costs only its own command: the error is logged with the line, and the
        // dialogue goes on.
        Get<QVDialogCommandManager>()->HandleCommand(command);
    } catch (const Error& failure) {
        LogError("{}, in the line: {}", failure.what(), Trim(line));
    }
}

void QVDialogManager::HandleStoryEnd() {
    dialogUI->ShowExitPrompt();
    replyModule->SetState(true, false);
    // All the buttons are offered, and any of them leaves, as the index is not looked at on exit.
    replyModule->SetChoiceNumber(kReplyButtons);
    _waitForExitInput = true;
}

void QVDialogManager::HandleStoryExit() {
    replyModule->Hide();
    dialogUI->Hide();
    StartRoutine(DelayInvokeStoryEnd());
}

Routine QVDialogManager::DelayChooseChoice(int index) {
    co_await Seconds(waitAfterChose);
    // Clearing the flag does not itself resume the waiting routine, so Choose still comes before
    // PerformLines reads on.
    _waitForInput = false;
    StoryManager::Instance->Choose(index);
}

Routine QVDialogManager::DelayInvokeStoryEnd() {
    co_await Seconds(waitAfterStoryEnd);
    onStoryEnd.Raise();
    // Raised after onStoryEnd, and cleared so that the next dialogue does not announce the win
    // again.
    if (std::exchange(_gameWinAfterDialog, false)) onGameWin.Raise();
}

}  // namespace Quorvel
