/*
 * Keeps the player's progress and turns it into a saved record and back. `Load` copies the plain
 * fields, loads the chapter's content, rebuilds the unlocked quests and then drops stories that no
 * longer exist; later steps rely on earlier ones. During play, finishing a quest runs its
 * settlement commands, which can unlock quests, queue a novel or a parcel, or clear the chapter.
 * The story variable for the current quest is written whenever that quest is set or cleared.
 */
#include "game/director/game_director.h"

#include "game/platform/achievement_manager.h"
#include "game/save/item_store.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

constexpr std::string_view kCurrentQuestVariable = "current_quest";

}  // namespace

void GameDirectorStoreData::QuestInfo::Fields(Archive& archive) {
    archive.Field("questId", questId).Field("read", read).Field("finished", finished);
}

void GameDirectorStoreData::Fields(Archive& archive) {
    archive.Field("currentScene", currentScene)
        .Field("enterTitleMethod", enterTitleMethod)
        .Field("chapterIndex", chapterIndex)
        .Field("chapterInitialized", chapterInitialized)
        .Field("chapterCleared", chapterCleared)
        .Field("currentQuest", currentQuest)
        .Field("settlementDialog", settlementDialog)
        .Field("novelToPlay", novelToPlay)
        .Field("questList", questList);
}

void GameDirector::Describe(Schema<GameDirector>& schema) {
    schema.Field("story", &GameDirector::story);
}

// With no data the record's defaults apply: chapter 0, not initialized, so `LoadChapter` runs the
// start commands.
void GameDirector::Load(const std::optional<Bytes>& data) {
    const auto saved = DecodeOrNew<GameDirectorStoreData>(data);
    _currentScene = saved.currentScene;
    EnterTitle = saved.enterTitleMethod;
    chapterIndex = saved.chapterIndex;
    chapterInitialized = saved.chapterInitialized;
    _chapterCleared = saved.chapterCleared;
    _settlementDialog = saved.settlementDialog;
    _novelToPlay = saved.novelToPlay;
    // Must precede `LoadChapter`, whose start commands may already unlock quests into this list.
    QuestList.clear();

    LoadChapter();
    RestoreQuests(saved);
    DropMissingStories();
}

void GameDirector::LoadChapter() {
    Assets& assets = Assets::Get();
    // Chapter 2, for instance, reads `Chapter/ChapterData2.asset` and, below,
    // `Bundles/QBChapter2.asset`.
    _chapterInfo = assets.Load<ChapterDataObject>(fmt::format("Chapter/ChapterData{}.asset", chapterIndex));
    const auto bundle = assets.Load<QuestBundleObject>(fmt::format("Bundles/QBChapter{}.asset", chapterIndex));

    _questDict.clear();
    for (const auto& quest : bundle->questDataObjects) {
        // The keys are views of the ids inside the quest data, not copies. `emplace` keeps the
        // first entry of an id and reports the second, which is treated as a content error.
        const bool isNew = _questDict.emplace(quest->questId, quest).second;
        if (!isNew) throw Error("{} has the quest \"{}\" twice", bundle.Key(), quest->questId);
    }

    // The flag is part of the save, so a chapter that was begun and saved does not run its start
    // commands again on a later load.
    if (chapterInitialized) return;
    RunCommands(_chapterInfo->startCommands);
    chapterInitialized = true;
}

void GameDirector::RestoreQuests(const GameDirectorStoreData& saved) {
    for (const auto& info : saved.questList) {
        // `Unlock` appends without looking for an earlier entry, so this check prevents a second
        // one when an id is listed twice.
        if (FindUnlocked(info.questId)) continue;
        if (const Ref<QuestState> quest = Unlock(info.questId)) {
            quest->Read = info.read;
            quest->Finished = info.finished;
        }
    }

    // Forced, because the quest may have been saved as finished before it was cleared, and would
    // otherwise be refused.
    if (FindUnlocked(saved.currentQuest)) return SetCurrentQuest(saved.currentQuest, true);
    // Passing true would overwrite the settlement dialogue that has just been loaded.
    ClearCurrentQuest(false);
    if (saved.currentQuest.empty()) return;

    LogWarning("the saved quest \"{}\" no longer exists", saved.currentQuest);
    if (_currentScene == Scene::Player || _currentScene == Scene::Loading) _currentScene = Scene::Title;
}

void GameDirector::DropMissingStories() {
    if (!_settlementDialog.empty() && !story->storyText->HasPath(_settlementDialog)) {
        // Popping supplies the text for the warning and clears the field in one step.
        LogWarning("the saved dialogue \"{}\" no longer exists", PopSettlementDialog());
    }
    if (!_novelToPlay.empty() && !Assets::HasData(NovelCutsceneData::KeyOf(_novelToPlay))) {
        LogWarning("the saved novel \"{}\" no longer exists", _novelToPlay);
        ClearNovelToPlay();
        if (_currentScene == Scene::Novel) _currentScene = Scene::Title;
    }
}

Bytes GameDirector::Serialize() const {
    GameDirectorStoreData saved{.currentScene = _currentScene,
                                .enterTitleMethod = EnterTitle,
                                .chapterIndex = chapterIndex,
                                .chapterInitialized = chapterInitialized,
                                .chapterCleared = _chapterCleared,
                                .currentQuest = std::string(CurrentQuestId()),
                                .settlementDialog = _settlementDialog,
                                .novelToPlay = _novelToPlay};
    // `RestoreQuests` appends in the same order, which preserves the order of unlocking.
    for (const QuestState& quest : QuestList) {
        saved.questList.push_back({quest.QuestData->questId, quest.Read, quest.Finished});
    }
    return Encode(saved);
}

Asset<QuestDataObject> GameDirector::GetQuest(std::string_view questId) const {
    const auto found = _questDict.find(questId);
    return found == _questDict.end() ? Asset<QuestDataObject>() : found->second;
}

bool GameDirector::IsQuestFinished(std::string_view questId) const {
    return std::ranges::any_of(
        QuestList, [&](const QuestState& quest) { return quest.Finished && quest.QuestData->questId == questId; });
}

void GameDirector::ReadQuestMessage(std::string_view questId) {
    FindUnlocked(questId)->Read = true;
}

std::string_view GameDirector::CurrentQuestId() const {
    return _currentQuest ? _currentQuest->QuestData->questId : std::string_view();
}

Asset<QuestDataObject> GameDirector::CurrentQuestData() const {
    return _currentQuest ? _currentQuest->QuestData : Asset<QuestDataObject>();
}

void GameDirector::SetCurrentQuest(std::string_view questId, bool forceSet) {
    if (IsQuestFinished(questId) && !forceSet) return;
    story->SetVariable(kCurrentQuestVariable, GetQuest(questId)->questName);
    _currentQuest = FindUnlocked(questId);
}

void GameDirector::FinishCurrentQuest() {
    if (!_currentQuest || _currentQuest->Finished) return;
    // Set before the commands run, and checked above, so a second call cannot repeat them.
    _currentQuest->Finished = true;
    RunCommands(_currentQuest->QuestData->settlementCommands);
}

void GameDirector::ClearCurrentQuest(bool pushSettlementDialog) {
    // Has to happen while the quest is still set; passing true requires a current quest.
    if (pushSettlementDialog) _settlementDialog = _currentQuest->QuestData->settlementDialog.path;
    _currentQuest = nullptr;
    story->SetVariable(kCurrentQuestVariable, std::string());
}

void GameDirector::RunCommands(const std::vector<GameDirectorCommand>& commands) {
    for (const auto& [type, value] : commands) {
        switch (type) {
            case DirectorCommandType::UnlockQuest: Unlock(value); break;
            case DirectorCommandType::PlayNovel: SetNovelToPlay(value); break;
            case DirectorCommandType::GetExpress: ItemStore::Instance->EnqueueExpress(value); break;
            case DirectorCommandType::ClearChapter:
                _chapterCleared = true;
                if (chapterIndex == 0) AchievementManager::Instance->Unlock("PassChap0");
                break;
        }
    }
}

Ref<QuestState> GameDirector::Unlock(std::string_view questId) {
    const Asset<QuestDataObject> quest = GetQuest(questId);
    // Appending to a deque leaves references to its elements valid, so `_currentQuest` survives
    // quests unlocked by its own settlement commands.
    return quest ? &QuestList.emplace_back(quest) : nullptr;
}

Ref<QuestState> GameDirector::FindUnlocked(std::string_view questId) {
    // `Unlock` never adds empty quest data, so the empty result for an unknown id matches no
    // entry.
    const auto found = std::ranges::find(QuestList, GetQuest(questId), &QuestState::QuestData);
    return found == QuestList.end() ? nullptr : &*found;
}

}  // namespace Quorvel
