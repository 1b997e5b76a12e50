#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/serializer.h"
#include "game/director/authoring_data.h"
#include "game/prelude.h"

namespace Quorvel {

class StoryManager;
struct GameDirectorStoreData;

/// An unlocked quest. A `Ref` to it lasts until the progress is loaded again.
struct QuestState final : Tracked {
    explicit QuestState(Asset<QuestDataObject> data) : QuestData(data) {}

    bool Finished = false;
    bool Read = false;  ///< Whether the player has opened its message.
    Asset<QuestDataObject> QuestData;
};

/// How far the player has come: the chapter, its quests, what is still to be shown, and where the next run resumes.
class GameDirector : public Component {
public:
    enum class Scene { PreLevel, Title, Player, Loading, Novel, Trailer };
    enum class EnterTitleMethod { NotSet, ChapterStart, AfterLevel, AfterNovel };

    static inline Ref<GameDirector> Instance;

    static void Describe(Schema<GameDirector>& schema);

    static const std::string& ChapterName() { return Instance->_chapterInfo->chapterName; }
    static const std::string& ChapterTimeText() { return Instance->_chapterInfo->chapterTimeText; }
    static const std::string& ChapterNumberName() { return Instance->_chapterInfo->chapterNumberName; }
    static const StoryPath& ChapterDesktopStory() { return Instance->_chapterInfo->desktopStoryName; }

    /// Without data, begins a new game. Whatever the data names that the content no longer has is dropped.
    void Load(const std::optional<Bytes>& data);
    Bytes Serialize() const;

    /// Any quest of the chapter, unlocked or not; empty for an unknown id.
    Asset<QuestDataObject> GetQuest(std::string_view questId) const;
    bool IsQuestFinished(std::string_view questId) const;

    /// Throws unless the quest is unlocked.
    void ReadQuestMessage(std::string_view questId);

    // The player's target. The id and the data are empty when there is none.
    std::string_view CurrentQuestId() const;
    Asset<QuestDataObject> CurrentQuestData() const;
    bool CurrentQuestFinished() const { return _currentQuest && _currentQuest->Finished; }

    /// A finished quest is refused unless `forceSet`. Throws for an id that the chapter does not have.
    void SetCurrentQuest(std::string_view questId, bool forceSet);

    /// Runs the quest's settlement commands, the first time only.
    void FinishCurrentQuest();
    void ClearCurrentQuest(bool pushSettlementDialog);

    /// Takes the dialogue that the desk owes the last level; empty when there is none.
    std::string PopSettlementDialog() { return std::exchange(_settlementDialog, {}); }

    /// Empty when no novel is pending.
    const std::string& NovelToPlay() const { return _novelToPlay; }
    void SetNovelToPlay(std::string_view novelToPlay) { _novelToPlay = novelToPlay; }
    void ClearNovelToPlay() { _novelToPlay.clear(); }

    bool ChapterCleared() const { return _chapterCleared; }

    /// Where the next run resumes.
    Scene CurrentScene() const { return _currentScene; }
    void SetCurrentScene(Scene scene) { _currentScene = scene; }

    int chapterIndex = 0;
    bool chapterInitialized = false;
    std::deque<QuestState> QuestList;  ///< In the order in which they were unlocked.
    Ref<StoryManager> story;
    EnterTitleMethod EnterTitle = EnterTitleMethod::NotSet;

private:
    void Awake() override { Instance = this; }

    void LoadChapter();
    void RestoreQuests(const GameDirectorStoreData& saved);
    void DropMissingStories();
    void RunCommands(const std::vector<GameDirectorCommand>& commands);
    Ref<QuestState> Unlock(std::string_view questId);
    Ref<QuestState> FindUnlocked(std::string_view questId);

    Asset<ChapterDataObject> _chapterInfo;
    std::map<std::string_view, Asset<QuestDataObject>> _questDict;
    Ref<QuestState> _currentQuest;
    bool _chapterCleared = false;
    std::string _settlementDialog;
    std::string _novelToPlay;
    Scene _currentScene = Scene::PreLevel;
};

/// The director's saved record. Its defaults are a new game.
struct GameDirectorStoreData {
    struct QuestInfo {
        void Fields(Archive& archive);

        std::string questId;
        bool read = false;
        bool finished = false;
    };

    void Fields(Archive& archive);

    GameDirector::Scene currentScene = GameDirector::Scene::PreLevel;
    GameDirector::EnterTitleMethod enterTitleMethod = GameDirector::EnterTitleMethod::NotSet;
    int chapterIndex = 0;
    bool chapterInitialized = false;
    bool chapterCleared = false;
    std::string currentQuest;
    std::string settlementDialog;
    std::string novelToPlay;
    std::vector<QuestInfo> questList;
};

}  // namespace Quorvel
