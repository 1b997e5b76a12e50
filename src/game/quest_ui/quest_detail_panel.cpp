/*
 * Opens a quest's message in a panel and offers its quest as the target. ShowQuest fills in the
 * message and the task row before Show animates the panel, and SetTarget passes the choice to the
 * director and then to the listeners. The id in _currentQuestId ties these steps together: it
 * names the quest that SetTarget acts on, and tells a delayed button change whether it still
 * applies.
 */
#include "game/quest_ui/quest_detail_panel.h"

#include "engine/core/strings.h"
#include "game/director/game_director.h"
#include "game/story/dynamic_text_manager.h"

namespace Quorvel {
namespace {

constexpr float kGrowth = 150;
constexpr float kGrowTime = 0.3f;
constexpr float kContentFadeTime = 0.3f;

}  // namespace

void QuestDetailPanel::Describe(Schema<QuestDetailPanel>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("panelBackgroundTransform", &QuestDetailPanel::panelBackgroundTransform)
        .Field("panelContentCanvasGroup", &QuestDetailPanel::panelContentCanvasGroup)
        .Field("avatarImage", &QuestDetailPanel::avatarImage)
        .Field("senderText", &QuestDetailPanel::senderText)
        .Field("titleText", &QuestDetailPanel::titleText)
        .Field("contentText", &QuestDetailPanel::contentText)
        .Field("tipsHolder", &QuestDetailPanel::tipsHolder)
        .Field("setTargetButton", &QuestDetailPanel::setTargetButton)
        .Field("targetSetTips", &QuestDetailPanel::targetSetTips)
        .Field("targetSetText", &QuestDetailPanel::targetSetText)
        .Field("tipsText", &QuestDetailPanel::tipsText)
        .Field("scrollRect", &QuestDetailPanel::scrollRect)
        .Field("tipsTextFormat", &QuestDetailPanel::tipsTextFormat)
        .Required("targetHasBeenSetText", &QuestDetailPanel::targetHasBeenSetText)
        .Required("questFinishedText", &QuestDetailPanel::questFinishedText)
        .Field("setTargetWaitTime", &QuestDetailPanel::setTargetWaitTime)
        .Event("onSetTarget", &QuestDetailPanel::onSetTarget)
        .Operation("ShowQuest", &QuestDetailPanel::ShowQuest)
        .Operation("Show", &QuestDetailPanel::Show)
        .Operation("Hide", &QuestDetailPanel::Hide)
        .Operation("SetTarget", &QuestDetailPanel::SetTarget);
}

void QuestDetailPanel::Start() {
    _canvasGroup = Get<CanvasGroup>();
    // Measured before Show first changes the height. Show needs this value and the canvas group,
    // so Start must have run before it.
    _panelHeight = panelBackgroundTransform->Height();
}

void QuestDetailPanel::ShowQuest(const std::string& questId) {
    // The lookup comes first, so an unknown id throws while the panel still holds its earlier
    // quest.
    const QuestDataObject& quest = *GameDirector::Instance->GetQuest(questId);
    _currentQuestId = questId;
    ShowMessage(quest);
    ShowTask(quest);
    Show();
}

void QuestDetailPanel::ShowMessage(const QuestDataObject& quest) const {
    senderText->SetText(quest.questSender->displayName);
    senderText->color = quest.questSender->nameColor;
    avatarImage->sprite = quest.questSender->avatar;
    // The type's number picks the sprite in the text.
    titleText->SetText(fmt::format("<sprite={}>{}", static_cast<int>(quest.questType), quest.questMessageTitle));
    contentText->SetText(DynamicTextManager::Parse(quest.questMessageContent, quest.questMessageDynamic1,
                                                   quest.questMessageDynamic2, quest.questMessageDynamic3));
}

void QuestDetailPanel::ShowTask(const QuestDataObject& quest) const {
    const GameDirector& director = *GameDirector::Instance;
    const bool hasTask = quest.questType != QuestType::Info;
    const bool finished = director.IsQuestFinished(quest.questId);
    // The button is offered only for a quest that is neither finished nor already the target. In
    // those two cases the tip takes its place, and an Info message shows neither.
    const bool onOffer = !finished && director.CurrentQuestId() != quest.questId;

    tipsHolder->SetActive(hasTask);
    setTargetButton->SetActive(hasTask && onOffer);
    targetSetTips->SetActive(hasTask && !onOffer);
    // Finished wins over being the target when both hold.
    targetSetText->SetText(finished ? questFinishedText : targetHasBeenSetText);

    const std::string_view importance = quest.questType == QuestType::MainQuest ? "关键" : "可选";
    tipsText->SetText(Format(tipsTextFormat, importance, quest.questName));
}

void QuestDetailPanel::Show() {
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksInput = true;

    // A growth still running from an earlier Show would go on writing the height.
    _growing.Cancel();
    // A panel 600 high starts at 450. OutBack carries it a little past 600 before it settles.
    panelBackgroundTransform->SetHeight(_panelHeight - kGrowth);
    _growing = TweenProperty(panelBackgroundTransform, &Rect::Height, &Rect::SetHeight, _panelHeight, kGrowTime)
                   .Ease(Ease::OutBack);
    scrollRect->SetNormalizedPosition(1);

    _contentFade.Cancel();
    panelContentCanvasGroup->alpha = 0;
    // The content waits for the growth to end and then fades in, so it starts to take input about
    // 0.6 seconds after Show.
    _contentFade = TweenAlpha(panelContentCanvasGroup, 1, kContentFadeTime).Delay(kGrowTime).OnComplete([this] {
        panelContentCanvasGroup->blocksInput = true;
    });
}

void QuestDetailPanel::Hide() const {
    // Without this, a fade still running would finish after the panel is hidden and turn the
    // content's input back on.
    _contentFade.Cancel();
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksInput = false;
    panelContentCanvasGroup->blocksInput = false;
}

void QuestDetailPanel::SetTarget() {
    // The director is told before the event is raised, so listeners run after it has been given
    // the new target.
    GameDirector::Instance->SetCurrentQuest(_currentQuestId, false);
    onSetTarget.Raise(_currentQuestId);
    targetSetText->SetText(targetHasBeenSetText);
    StartRoutine(ChangeSetTargetState(_currentQuestId));
}

// The id is taken by value because _currentQuestId can change during the wait. If quest A is
// chosen and B is opened before the wait ends, the ids differ and B keeps the button that ShowTask
// gave it.
Routine QuestDetailPanel::ChangeSetTargetState(std::string questId) {
    co_await Seconds(setTargetWaitTime);
    if (questId != _currentQuestId) co_return;  // The player has gone on to another message.
    setTargetButton->SetActive(false);
    targetSetTips->SetActive(true);
}

}  // namespace Quorvel
