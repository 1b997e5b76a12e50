/*
 * Fades a canvas group in each time the component is enabled, and fills the list with one card per
 * quest from the director's QuestList on the first start. Close runs the same path backwards and
 * ends by disabling the component, so enabling it again is what reopens it. _inTransition spans
 * both fades, and input stays blocked until the fade in has completed. Clicks on a card go out
 * through onOpenQuestDetail, while HandleSetTarget uses the map from quest id to card to move the
 * target mark.
 */
#include "game/quest_ui/quest_ui.h"

#include "engine/ui/selectable.h"
#include "game/director/game_director.h"
#include "game/quest_ui/quest_card_button.h"

namespace Quorvel {

void QuestUI::Describe(Schema<QuestUI>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("questCardButton", &QuestUI::questCardButton)
        .Field("cardCacheParent", &QuestUI::cardCacheParent)
        .Field("cardTargetTransform", &QuestUI::cardTargetTransform)
        .Event("onOpenQuestDetail", &QuestUI::onOpenQuestDetail)
        .Field("transitionTime", &QuestUI::transitionTime)
        .Event("onUIEnterComplete", &QuestUI::onUIEnterComplete)
        .Event("onUIExitBegin", &QuestUI::onUIExitBegin)
        .Field("enterSound", &QuestUI::enterSound)
        .Operation("Close", &QuestUI::Close)
        .Operation("HandleSetTarget", &QuestUI::HandleSetTarget);
}

void QuestUI::OnEnable() {
    _inTransition = true;
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksInput = false;
    TweenAlpha(_canvasGroup, 1, transitionTime).OnComplete([this] { HandleUIEnter(); });
    Audio::Get().Play(this, enterSound);
}

void QuestUI::HandleUIEnter() {
    _inTransition = false;
    _canvasGroup->blocksInput = true;
    onUIEnterComplete.Raise();
}

void QuestUI::Close() {
    if (_inTransition) return;
    _inTransition = true;
    // Blocked before the fade starts, so that no card can be clicked on a list that is already
    // leaving.
    _canvasGroup->blocksInput = false;
    onUIExitBegin.Raise();
    TweenAlpha(_canvasGroup, 0, transitionTime).OnComplete([this] { HandleUIExit(); });
}

void QuestUI::HandleUIExit() {
    _inTransition = false;
    SetEnabled(false);
}

void QuestUI::UpdateQuestList() {
    for (const QuestState& questState : GameDirector::Instance->QuestList) CreateNewQuestCard(questState);
}

void QuestUI::CreateNewQuestCard(const QuestState& questState) {
    Object& copy = questCardButton.Instantiate(*cardCacheParent);
    const Ref<QuestCardButton> card = copy.Get<QuestCardButton>();
    card->SetInfo(questState);

    // The click handler outlives this call, so it captures its own copy of the id and not the
    // questState reference.
    const std::string questId = questState.QuestData->questId;
    // The first card made for an id keeps its place in the map.
    _cardButtonDict.try_emplace(questId, card);
    copy.Get<Button>()->onClick.Add(this, [this, questId] { HandleOpenQuestDetail(questId); });
    copy.SetParent(*cardTargetTransform);
}

void QuestUI::HandleOpenQuestDetail(const std::string& questId) {
    onOpenQuestDetail.Raise(questId);
    GameDirector::Instance->ReadQuestMessage(questId);
}

void QuestUI::HandleSetTarget(const std::string& questId) {
    if (questId == _currentTarget) return;
    // MarkTarget looks up _currentTarget, so the old card has to be unmarked before the id
    // changes. An id without a card is still remembered, but marks nothing.
    MarkTarget(false);
    _currentTarget = questId;
    MarkTarget(true);
}

void QuestUI::MarkTarget(bool isTarget) const {
    const auto card = _cardButtonDict.find(_currentTarget);
    if (card != _cardButtonDict.end()) card->second->SetIsTarget(isTarget);
}

}  // namespace Quorvel
