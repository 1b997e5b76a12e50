/*
 * Runs one satellite conversation as a coroutine between an opening and a closing fade. StartCom
 * loads the story, and once the fade is done PlayStory alternates between showing lines and
 * offering replies. A reply comes in through Choose, which clears _waitForInput and so lets the
 * routine go on. Once _storyReachEnd is set and the reply given, the closing starts, and its
 * completion clears the list and hides the wrapper.
 */
#include "game/observation/communication_panel.h"

#include "engine/core/strings.h"
#include "game/observation/com_message_ui.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

constexpr float kOpenTime = 1.2f;
constexpr float kRoomForReplies = 430;

// The content comes in later than the background, and grows as it does. So does the grid.
constexpr float kContentDelay = 0.25f;
constexpr float kContentRate = 1.4f;
constexpr float kContentStartScale = 0.5f;
constexpr float kGridStartScale = 0.85f;

constexpr char kCommandMark = '@';
constexpr std::string_view kPauseChoice = "@PAUSE";
constexpr char kGoOnReply[] = "继续下载数据";
constexpr char kLeaveReply[] = "结束通信并离开";

}  // namespace

void CommunicationPanel::Describe(Schema<CommunicationPanel>& schema) {
    schema.Field("storyWaitTime", &CommunicationPanel::storyWaitTime)
        .Field("messageGO", &CommunicationPanel::messageGO)
        .Field("messageListTransform", &CommunicationPanel::messageListTransform)
        .Field("replyPanel", &CommunicationPanel::replyPanel)
        .Field("wrapper", &CommunicationPanel::wrapper)
        .Field("backgroundGroup", &CommunicationPanel::backgroundGroup)
        .Field("contentGroup", &CommunicationPanel::contentGroup)
        .Field("fluidImage", &CommunicationPanel::fluidImage)
        .Field("gridImage", &CommunicationPanel::gridImage)
        .Field("comScrollView", &CommunicationPanel::comScrollView)
        .Event("onEndCom", &CommunicationPanel::onEndCom)
        .Operation("Choose", &CommunicationPanel::Choose);
}

void CommunicationPanel::StartCom(const Satellite& target) {
    wrapper->SetActive(true);
    // Sets the closed look at once, so that the wrapper does not show an earlier state before the
    // tween's first step.
    UpdateTween(0);
    TweenOpenness(0, 1).OnComplete([this] { StartRoutine(PlayStory()); });
    StoryManager::Instance->LoadStory(target.storyId);
}

Routine CommunicationPanel::PlayStory() {
    _storyReachEnd = false;
    co_await NextFrame();
    while (!_storyReachEnd) {
        co_await ReceiveLines();
        OfferReplies();
        co_await While(_waitForInput);
    }

    EndCom();
    // Half of the closing is 0.6 s, when openness is about 0.5 and backgroundGroup has yet to
    // start fading.
    co_await Seconds(kOpenTime / 2);
    onEndCom.Raise();
}

Routine CommunicationPanel::ReceiveLines() {
    while (const std::optional<std::string> next = StoryManager::Instance->GetNextLine()) {
        const std::string_view line = TrimEnd(*next);
        if (line.empty()) continue;

        // front() relies on the empty check above. A command is logged and not shown, but still
        // takes its storyWaitTime.
        if (line.front() == kCommandMark) {
            LogInfo("Detect command-like line: {}", line);
        } else {
            ShowMessage(line);
        }
        co_await Seconds(storyWaitTime);
    }
}

void CommunicationPanel::ShowMessage(std::string_view line) {
    messageGO.Instantiate(messageListTransform->GetObject()).Get<ComMessageUI>()->Setup(line);
    FollowList();
}

void CommunicationPanel::OfferReplies() {
    ComReplyPanel::Choices choices;
    _storyReachEnd = !StoryManager::Instance->GetChoices(choices);
    // Read before the choices are replaced, since at a pause the player sees two fixed replies and
    // not the mark.
    _storyPause = choices[0] == kPauseChoice;
    if (_storyReachEnd) choices = {kLeaveReply, ""};
    if (_storyPause) choices = {kGoOnReply, kLeaveReply};

    replyPanel->ShowPanel(choices);
    _waitForInput = true;
    comScrollView->SetPaddingBottom(kRoomForReplies);
    FollowList();
}

void CommunicationPanel::FollowList() {
    messageListTransform->RebuildLayout();
    comScrollView->ScrollToBottom();
}

void CommunicationPanel::Choose(int index) {
    if (!_waitForInput) return;
    _waitForInput = false;
    replyPanel->HidePanel();
    // HandleExitComplete resets the padding at the end of the closing, so the last reply leaves it
    // alone.
    if (_storyReachEnd) return;

    // Hanging up at a pause ends the loop without telling the story; going on passes it index 0,
    // the mark's own choice.
    if (_storyPause && index != 0) {
        _storyReachEnd = true;
    } else {
        StoryManager::Instance->Choose(index);
    }
    comScrollView->SetPaddingBottom(0);
}

void CommunicationPanel::EndCom() {
    TweenOpenness(1, 0).OnComplete([this] { HandleExitComplete(); });
}

void CommunicationPanel::HandleExitComplete() {
    messageListTransform->GetObject().DestroyChildren();
    // Or the next story's first lines would scroll up to make room for buttons that are not there.
    comScrollView->SetPaddingBottom(0);
    wrapper->SetActive(false);
}

Tween CommunicationPanel::TweenOpenness(float from, float to) {
    // An opening and a closing must not both drive UpdateTween.
    _tween.Cancel();
    _tween = TweenValue(from, to, kOpenTime, &CommunicationPanel::UpdateTween).Ease(Ease::InOutCubic);
    return _tween;
}

void CommunicationPanel::UpdateTween(float openness) {
    // The background covers the sky in the first half; the effects light up on it in the second.
    backgroundGroup->alpha = Clamp01(2 * openness);
    // At openness 0.75 the glow is 0.5 and the grid's scale 0.925.
    const float glow = Clamp01(2 * openness - 1);
    const float effectAlpha = glow > 0 ? 1 : 0;
    fluidImage->color = {glow, glow, glow, effectAlpha};
    gridImage->color = kBlack.WithAlpha(effectAlpha);
    gridImage->GetObject().scale = Vec3(Lerp(kGridStartScale, 1.0f, glow));

    // Starts at openness 0.25 and is full at about 0.96; at 0.5 the alpha is 0.35 and the scale
    // 0.675.
    contentGroup->alpha = Clamp01((openness - kContentDelay) * kContentRate);
    contentGroup->GetObject().scale = Vec3(Lerp(kContentStartScale, 1.0f, contentGroup->alpha));
}

}  // namespace Quorvel
