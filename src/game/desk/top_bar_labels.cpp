/*
 * Fills two text labels, one with the chapter's time and target quest, the other with the saved
 * stardust. Both write when they start, and neither watches its source afterwards.
 */
#include "game/desk/top_bar_labels.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/director/game_director.h"
#include "game/quest_ui/stardust_format.h"
#include "game/save/stardust_store.h"

namespace Quorvel {

void TitleTopInfo::Describe(Schema<TitleTopInfo>& schema) {
    schema.Needs<Text>()
        .Field("timeFormat", &TitleTopInfo::timeFormat)
        .Field("fullInfoFormat", &TitleTopInfo::fullInfoFormat)
        .Operation("UpdateText", &TitleTopInfo::UpdateText);
}

void TitleTopInfo::UpdateText() const {
    const std::string& time = GameDirector::ChapterTimeText();
    const Asset<QuestDataObject> quest = GameDirector::Instance->CurrentQuestData();
    // Without a quest only the time is written, so the quest is never read when null. The quest
    // type goes in as its number, which picks the sprite: value 2 gives sprite 2.
    Get<Text>()->SetText(quest ? Format(fullInfoFormat, time, static_cast<int>(quest->questType), quest->questName)
                               : Format(timeFormat, time));
}

void TitleStardustText::Describe(Schema<TitleStardustText>& schema) {
    schema.Needs<Text>().Field("formatString", &TitleStardustText::formatString);
}

void TitleStardustText::Start() {
    // The amount is read this once, so the label keeps it if the store changes later.
    Get<Text>()->SetText(Format(formatString, FormatStardust(StardustStore::Instance->SavedAmount())));
}

}  // namespace Quorvel
