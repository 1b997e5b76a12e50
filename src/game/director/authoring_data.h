#pragma once

#include <string>
#include <vector>

#include "engine/assets/localized_string.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

// The records under content/data, out of which a chapter is made. The game never changes them.

enum class DirectorCommandType {
    UnlockQuest,   ///< The value is a quest id.
    PlayNovel,     ///< The value is a name under Novel/.
    GetExpress,    ///< The value is a name under "Express Item/".
    ClearChapter,  ///< Takes no value.
};

/// What happens when a chapter begins or a quest is finished.
struct GameDirectorCommand {
    static void Describe(Schema<GameDirectorCommand>& schema);

    DirectorCommandType type = DirectorCommandType::UnlockQuest;
    std::string value;
};

/// A chapter: Chapter/ChapterDataN.
struct ChapterDataObject {
    static void Describe(Schema<ChapterDataObject>& schema);

    int chapterIndex = 0;
    std::string chapterNumberName;
    std::string chapterName;
    std::string chapterTimeText;
    StoryPath desktopStoryName;
    std::vector<GameDirectorCommand> startCommands;
};

/// Who sends a message, a parcel or a loading card.
struct QuestSenderInfoObject {
    static void Describe(Schema<QuestSenderInfoObject>& schema);

    std::string displayName;
    Asset<Sprite> avatar;
    Color nameColor = kWhite;
};

/// The card shown after a won level. The player's like is remembered under the asset's name.
struct LoadingMomentData {
    static void Describe(Schema<LoadingMomentData>& schema);

    Asset<QuestSenderInfoObject> sender;
    std::string content;  ///< Its "{0}" to "{2}" come from these knots of the dynamic texts:
    std::string contentDynamic1;
    std::string contentDynamic2;
    std::string contentDynamic3;
    std::string sendTime;
    std::string defaultLikeText = "30";
    std::string likedLikeText = "31";
    float loadingTime = 5;
};

enum class QuestType {
    MainQuest,
    SideQuest,
    Info,  ///< Only a message: it has no level, goal, card or commands, and is done once it has been read.
};

/// A quest, and the message that offers it.
struct QuestDataObject {
    static void Describe(Schema<QuestDataObject>& schema);

    std::string questId;
    QuestType questType = QuestType::MainQuest;
    std::string questName;
    SceneName questSceneName;
    std::string questGoal;
    Asset<QuestSenderInfoObject> questSender;
    std::string questMessageTitle;
    std::string questMessageContent;  ///< Its "{0}" to "{2}" come from these knots of the dynamic texts:
    std::string questMessageDynamic1;
    std::string questMessageDynamic2;
    std::string questMessageDynamic3;
    std::vector<GameDirectorCommand> settlementCommands;
    Asset<LoadingMomentData> loadingMoment;
    StoryPath settlementDialog;
};

/// Every quest that a chapter can unlock: Bundles/QBChapterN.
struct QuestBundleObject {
    static void Describe(Schema<QuestBundleObject>& schema);

    std::vector<Asset<QuestDataObject>> questDataObjects;
};

/// What signing for a parcel does.
struct ExpressCommand {
    enum class Type { GameFeature };

    static void Describe(Schema<ExpressCommand>& schema);

    Type type = Type::GameFeature;
    std::string value;
};

/// A parcel.
struct ExpressItemData {
    static void Describe(Schema<ExpressItemData>& schema);
    static std::string KeyOf(std::string_view path) { return fmt::format("Express Item/{}", path); }

    Asset<QuestSenderInfoObject> sender;
    std::string description;
    ExpressCommand command;
};

/// A novel scene: its story, and the time cards before and after it.
struct NovelCutsceneData {
    static void Describe(Schema<NovelCutsceneData>& schema);
    static std::string KeyOf(std::string_view name) { return fmt::format("Novel/{}", name); }

    LocalizedString storyTimePass;
    LocalizedString storyDetailTime;
    LocalizedString storyLocation;
    StoryPath storyName;
    LocalizedString afterTimePass;
    LocalizedString afterDetailTime;
    LocalizedString afterLocation;
};

}  // namespace Quorvel
