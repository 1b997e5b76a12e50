/*
 * Binds the members of the content records to the names they have in the data. Required marks what
 * a record must state, while Field leaves a member at its initial value when the record omits it.
 * Records refer to one another through assets: a bundle lists quests, and a quest points to its
 * sender and its loading card. A new member needs an entry here as well, or the data cannot set
 * it.
 */
#include "game/director/authoring_data.h"

namespace Quorvel {

void GameDirectorCommand::Describe(Schema<GameDirectorCommand>& schema) {
    // The value is optional because ClearChapter takes none. For the other types, a missing value
    // is not caught here and stays an empty string.
    schema.Required("type", &GameDirectorCommand::type).Field("value", &GameDirectorCommand::value);
}

void ChapterDataObject::Describe(Schema<ChapterDataObject>& schema) {
    // A chapter that leaves out its index counts as 0, and one without startCommands begins with
    // an empty list.
    schema.Field("chapterIndex", &ChapterDataObject::chapterIndex)
        .Required("chapterNumberName", &ChapterDataObject::chapterNumberName)
        .Required("chapterName", &ChapterDataObject::chapterName)
        .Required("chapterTimeText", &ChapterDataObject::chapterTimeText)
        .Required("desktopStoryName", &ChapterDataObject::desktopStoryName)
        .Field("startCommands", &ChapterDataObject::startCommands);
}

void QuestSenderInfoObject::Describe(Schema<QuestSenderInfoObject>& schema) {
    // Without a nameColor the name is white.
    schema.Required("displayName", &QuestSenderInfoObject::displayName)
        .Required("avatar", &QuestSenderInfoObject::avatar)
        .Field("nameColor", &QuestSenderInfoObject::nameColor);
}

void LoadingMomentData::Describe(Schema<LoadingMomentData>& schema) {
    // The dynamic texts are optional because content need not have placeholders. An omitted
    // loadingTime stays at 5.
    schema.Required("sender", &LoadingMomentData::sender)
        .Required("content", &LoadingMomentData::content)
        .Field("contentDynamic1", &LoadingMomentData::contentDynamic1)
        .Field("contentDynamic2", &LoadingMomentData::contentDynamic2)
        .Field("contentDynamic3", &LoadingMomentData::contentDynamic3)
        .Field("sendTime", &LoadingMomentData::sendTime)
        .Field("defaultLikeText", &LoadingMomentData::defaultLikeText)
        .Field("likedLikeText", &LoadingMomentData::likedLikeText)
        .Field("loadingTime", &LoadingMomentData::loadingTime);
}

void QuestDataObject::Describe(Schema<QuestDataObject>& schema) {
    // Scene, goal, commands and card are optional because an Info quest has none of them. The
    // schema does not tie them to questType, so a main quest without a scene passes here too.
    schema.Required("questId", &QuestDataObject::questId)
        .Required("questType", &QuestDataObject::questType)
        .Required("questName", &QuestDataObject::questName)
        .Field("questSceneName", &QuestDataObject::questSceneName)
        .Field("questGoal", &QuestDataObject::questGoal)
        .Required("questSender", &QuestDataObject::questSender)
        .Required("questMessageTitle", &QuestDataObject::questMessageTitle)
        .Required("questMessageContent", &QuestDataObject::questMessageContent)
        .Field("questMessageDynamic1", &QuestDataObject::questMessageDynamic1)
        .Field("questMessageDynamic2", &QuestDataObject::questMessageDynamic2)
        .Field("questMessageDynamic3", &QuestDataObject::questMessageDynamic3)
        .Field("settlementCommands", &QuestDataObject::settlementCommands)
        .Field("loadingMoment", &QuestDataObject::loadingMoment)
        .Field("settlementDialog", &QuestDataObject::settlementDialog);
}

void QuestBundleObject::Describe(Schema<QuestBundleObject>& schema) {
    schema.Required("questDataObjects", &QuestBundleObject::questDataObjects);
}

void ExpressCommand::Describe(Schema<ExpressCommand>& schema) {
    // Unlike in GameDirectorCommand, the value is required.
    schema.Required("type", &ExpressCommand::type).Required("value", &ExpressCommand::value);
}

void ExpressItemData::Describe(Schema<ExpressItemData>& schema) {
    // A parcel may come without a sender, so code that reads one must allow for an unset asset.
    schema.Field("sender", &ExpressItemData::sender)
        .Required("description", &ExpressItemData::description)
        .Required("command", &ExpressItemData::command);
}

void NovelCutsceneData::Describe(Schema<NovelCutsceneData>& schema) {
    // Only the story is required; each text of the time cards before and after it may be left out.
    schema.Field("storyTimePass", &NovelCutsceneData::storyTimePass)
        .Field("storyDetailTime", &NovelCutsceneData::storyDetailTime)
        .Field("storyLocation", &NovelCutsceneData::storyLocation)
        .Required("storyName", &NovelCutsceneData::storyName)
        .Field("afterTimePass", &NovelCutsceneData::afterTimePass)
        .Field("afterDetailTime", &NovelCutsceneData::afterDetailTime)
        .Field("afterLocation", &NovelCutsceneData::afterLocation);
}

}  // namespace Quorvel
