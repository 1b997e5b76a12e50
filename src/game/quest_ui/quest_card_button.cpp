/*
 * Shows one quest as a card in the list and moves it from unread to read on its first press.
 * SetInfo builds the text and icon from the quest's state, and listens for a press only while the
 * message is unread. The icon lists share one index, the quest's type.
 */
#include "game/quest_ui/quest_card_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace Quorvel {

void QuestCardButton::Describe(Schema<QuestCardButton>& schema) {
    schema.Needs<Button>()
        .Needs<CanvasGroup>()
        .Field("avatarImage", &QuestCardButton::avatarImage)
        .Field("typeImage", &QuestCardButton::typeImage)
        .Required("typeIcons", &QuestCardButton::typeIcons)
        .Required("activeTypeIcons", &QuestCardButton::activeTypeIcons)
        .Required("finishedTypeIcons", &QuestCardButton::finishedTypeIcons)
        .Field("infoText", &QuestCardButton::infoText)
        .Field("pressScale", &QuestCardButton::pressScale)
        .Field("finishedAlpha", &QuestCardButton::finishedAlpha);
}

void QuestCardButton::SetInfo(const QuestState& questState) {
    const QuestDataObject& quest = *questState.QuestData;
    const QuestSenderInfoObject& sender = *quest.questSender;
    avatarImage->sprite = sender.avatar;

    const std::string colorCode = sender.nameColor.ToHex();
    // Kept without the unread mark, so that the first press can restore the plain text without the
    // quest's data.
    _cacheTextContent =
        fmt::format("<color=#{}>{}</color>\n{}", colorCode, sender.displayName, quest.questMessageTitle);
    if (questState.Read) {
        infoText->SetText(_cacheTextContent);
    } else {
        infoText->SetText(fmt::format("<sprite=3 color=#{}>{}", colorCode, _cacheTextContent));
        Get<Button>()->onClick.Add(this, &QuestCardButton::HandleButtonClick);
    }

    // ShowIcon reads _questType, so the type must be set first.
    _questType = quest.questType;
    ShowIcon(typeIcons);
    const bool isInfo = _questType == QuestType::Info;
    // An Info message has no task to finish, so reading it is enough. The other types count as
    // finished only when the director says so.
    if (isInfo ? questState.Read : GameDirector::Instance->IsQuestFinished(quest.questId)) SetFinished();
}

void QuestCardButton::SetFinished() const {
    Get<CanvasGroup>()->alpha = finishedAlpha;
    ShowIcon(finishedTypeIcons);
}

void QuestCardButton::HandleButtonClick() {
    // Removing the listener makes this run once for each unread card.
    Get<Button>()->onClick.Remove(this);
    infoText->SetText(_cacheTextContent);
    if (_questType == QuestType::Info) SetFinished();
}

void QuestCardButton::ShowIcon(const std::vector<Asset<Sprite>>& icons) const {
    typeImage->sprite = icons.at(static_cast<std::size_t>(_questType));
}

}  // namespace Quorvel
