/*
 * Fills a card with the director's current quest on request, from a format string and a list of
 * icons; nothing here follows later changes of quest.
 */
#include "game/quest_ui/float_quest_info.h"

#include "engine/ui/canvas.h"
#include "game/director/game_director.h"

namespace Quorvel {

void FloatQuestInfo::Describe(Schema<FloatQuestInfo>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("iconImage", &FloatQuestInfo::iconImage)
        .Field("text", &FloatQuestInfo::text)
        .Required("questIcons", &FloatQuestInfo::questIcons)
        .Required("formatString", &FloatQuestInfo::formatString)
        .Operation("UpdateQuestInfo", &FloatQuestInfo::UpdateQuestInfo);
}

void FloatQuestInfo::UpdateQuestInfo() const {
    Get<CanvasGroup>()->alpha = 1;
    const QuestDataObject& quest = *GameDirector::Instance->CurrentQuestData();
    const QuestSenderInfoObject& sender = *quest.questSender;
    text->SetText(Format(formatString, quest.questName, sender.nameColor.ToHex(), sender.displayName,
                         GameDirector::ChapterTimeText()));
    // The type's number is the index, so the icons must keep the enum's order. A type beyond the
    // list makes at() throw.
    iconImage->sprite = questIcons.at(static_cast<std::size_t>(quest.questType));
}

}  // namespace Quorvel
