/*
 * Two components that put the current quest into text: one formats its name and goal into a string
 * of its own, the other sets named variables on a LocalizedText. Both wait a frame after Start
 * before they ask the director for the quest.
 */
#include "game/quest_ui/qv_quest_info_text.h"

#include "engine/ui/text.h"
#include "game/director/game_director.h"

namespace Quorvel {
namespace {

std::string QuestInfo(QVLocalizedQuestInfo::QuestInfoType type) {
    // Types other than Name give an empty string, and the director is not asked at all.
    if (type != QVLocalizedQuestInfo::QuestInfoType::Name) return {};
    return GameDirector::Instance->CurrentQuestData()->questName;
}

}  // namespace

void QVQuestInfoText::Describe(Schema<QVQuestInfoText>& schema) {
    schema.Needs<Text>().Required("localizedString", &QVQuestInfoText::localizedString);
}

Routine QVQuestInfoText::DelayUpdate() {
    // The quest is looked up after the wait, so a change made during the starting frame is still
    // picked up.
    co_await NextFrame();
    const Asset<QuestDataObject> quest = GameDirector::Instance->CurrentQuestData();
    Get<Text>()->SetText(localizedString.Resolve(quest->questName, quest->questGoal));
}

void QVLocalizedQuestInfo::VariableInfo::Describe(Schema<VariableInfo>& schema) {
    schema.Required("variableName", &VariableInfo::variableName).Field("infoType", &VariableInfo::infoType);
}

void QVLocalizedQuestInfo::Describe(Schema<QVLocalizedQuestInfo>& schema) {
    schema.Needs<LocalizedText>()
        .Field("variablesToUpdate", &QVLocalizedQuestInfo::variablesToUpdate)
        .Operation("UpdateVariable", &QVLocalizedQuestInfo::UpdateVariable);
}

// Also offered as an operation, so the variables can be refreshed later without the wait. Each
// call reads the quest anew.
void QVLocalizedQuestInfo::UpdateVariable() const {
    for (const VariableInfo& variable : variablesToUpdate) {
        Get<LocalizedText>()->SetVariable(variable.variableName, QuestInfo(variable.infoType));
    }
}

Routine QVLocalizedQuestInfo::DelayUpdate() {
    co_await NextFrame();
    UpdateVariable();
}

}  // namespace Quorvel
