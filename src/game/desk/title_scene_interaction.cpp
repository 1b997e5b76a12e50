/*
 * Runs the desk from the entry to the start of the game: it announces how the player arrived,
 * opens waiting parcels, and plays a dialogue for each object tapped. The choices of the desk's
 * story are the names of the objects, so the story is rewound to them after every dialogue. Within
 * one, HandleClickScreen asks ShowNextLine for a line, and HandleTextInComplete then invites a tap
 * or offers options, until neither lines nor choices remain. _inDialog, _waitForInput and
 * _blockDialogCount decide which taps count.
 */
#include "game/desk/title_scene_interaction.h"

#include <array>

#include "engine/audio/playlist.h"
#include "engine/scene/scenes.h"
#include "game/desk/title_dialog_bubble.h"
#include "game/desk/title_dialog_option.h"
#include "game/desk/title_scene_info.h"
#include "game/director/express_open_system.h"
#include "game/director/game_director.h"
#include "game/platform/achievement_manager.h"
#include "game/quest_ui/quest_ui.h"
#include "game/save/data_store_manager.h"
#include "game/save/item_store.h"
#include "game/story/story_manager.h"

namespace Quorvel {
namespace {

using Entry = GameDirector::EnterTitleMethod;

constexpr float kAllowInteractDelay = 0.5f;
constexpr std::size_t kMostOptions = 3;
constexpr std::string_view kPauseAfterChoice = "[pause=0.35]";

constexpr float kQuestCameraTime = 1.5f;  ///< For the camera to reach the letters, or to come back from them.
constexpr float kQuestFadeTime = 0.5f;

constexpr float kLookUpwardsTime = 1.5f;
constexpr float kStartGameFadeTime = 1.35f;

// The first hook that is set wins, in this order, so a chapter start hides the other two.
Entry EntryByHooks(const TitleSceneInteraction& desk) {
    if (SceneHook::GetHookAtPath(desk.chapterStartHook)) return Entry::ChapterStart;
    if (SceneHook::GetHookAtPath(desk.afterNovelHook)) return Entry::AfterNovel;
    if (SceneHook::GetHookAtPath(desk.afterLevelHook)) return Entry::AfterLevel;
    return Entry::NotSet;
}

}  // namespace

void TitleSceneInteraction::ObjectSoundInfo::Describe(Schema<ObjectSoundInfo>& schema) {
    schema.Required("objectName", &ObjectSoundInfo::objectName).Required("soundName", &ObjectSoundInfo::soundName);
}

void TitleSceneInteraction::Describe(Schema<TitleSceneInteraction>& schema) {
    schema.Required("sceneHookName", &TitleSceneInteraction::sceneHookName)
        .Required("chapterStartHook", &TitleSceneInteraction::chapterStartHook)
        .Required("afterLevelHook", &TitleSceneInteraction::afterLevelHook)
        .Required("afterNovelHook", &TitleSceneInteraction::afterNovelHook)
        .Field("enterSceneWaitTime", &TitleSceneInteraction::enterSceneWaitTime)
        .Field("overlayImage", &TitleSceneInteraction::overlayImage)
        .Field("expressOpenSystem", &TitleSceneInteraction::expressOpenSystem)
        .Field("startDialogName", &TitleSceneInteraction::startDialogName)
        .Event("onEnterChapStartScene", &TitleSceneInteraction::onEnterChapStartScene)
        .Event("onEnterAfterLevelScene", &TitleSceneInteraction::onEnterAfterLevelScene)
        .Event("onEnterAfterNovelScene", &TitleSceneInteraction::onEnterAfterNovelScene)
        .Event("onEnterChapStartSceneComplete", &TitleSceneInteraction::onEnterChapStartSceneComplete)
        .Field("sceneModelRoot", &TitleSceneInteraction::sceneModelRoot)
        .Field("focusVCam", &TitleSceneInteraction::focusVCam)
        .Field("objectSounds", &TitleSceneInteraction::objectSounds)
        .Field("sceneInteractCanvasGroup", &TitleSceneInteraction::sceneInteractCanvasGroup)
        .Field("titleSceneInfo", &TitleSceneInteraction::titleSceneInfo)
        .Field("dialogBubble", &TitleSceneInteraction::dialogBubble)
        .Field("dialogOption", &TitleSceneInteraction::dialogOption)
        .Field("waitBeforeShowChoices", &TitleSceneInteraction::waitBeforeShowChoices)
        .Field("waitBeforeShowContent", &TitleSceneInteraction::waitBeforeShowContent)
        .Field("questUI", &TitleSceneInteraction::questUI)
        .Field("midOverlayImage", &TitleSceneInteraction::midOverlayImage)
        .Field("questTransitionSound", &TitleSceneInteraction::questTransitionSound)
        .Event("onEnterQuestUI", &TitleSceneInteraction::onEnterQuestUI)
        .Event("onExitQuestUI", &TitleSceneInteraction::onExitQuestUI)
        .Field("waitBeforeStartGame", &TitleSceneInteraction::waitBeforeStartGame)
        .Required("gameSceneTransitionHook", &TitleSceneInteraction::gameSceneTransitionHook)
        .Event("onStartLookUpwards", &TitleSceneInteraction::onStartLookUpwards)
        .Event("onStartGameTransition", &TitleSceneInteraction::onStartGameTransition)
        .Operation("HandleEnterTransitionEnd", &TitleSceneInteraction::HandleEnterTransitionEnd)
        .Operation("HandleExpressOpenComplete", &TitleSceneInteraction::HandleExpressOpenComplete)
        .Operation("HandleClickObject", &TitleSceneInteraction::HandleClickObject)
        .Operation("HandleClickScreen", &TitleSceneInteraction::HandleClickScreen)
        .Operation("HandleTextInComplete", &TitleSceneInteraction::HandleTextInComplete)
        .Operation("HandleCommandEvent", &TitleSceneInteraction::HandleCommandEvent)
        .Operation("HandleQuestUIClose", &TitleSceneInteraction::HandleQuestUIClose);
}

void TitleSceneInteraction::Start() {
    _storyManager = StoryManager::Instance;
    // The rewind comes first because ReadInteractions takes the objects' names from the choices
    // that it uncovers.
    RewindDeskStory();
    ReadInteractions();
    dialogOption->onChooseOption.Add(this, &TitleSceneInteraction::HandleChooseOption);
    ReadObjectSounds();

    GameDirector::Instance->SetCurrentScene(GameDirector::Scene::Title);
    GameDirector::Instance->EnterTitle = EntryByHooks(*this);
    DataStoreManager::Instance->DelaySaveToDisk();
    StartRoutine(StartEnterScene());
}

void TitleSceneInteraction::RewindDeskStory() {
    _storyManager->LoadStory(GameDirector::ChapterDesktopStory());
    // The line itself is dropped; reading it brings the story to its choices. The indices in
    // _interactionDict are collected once, and stay right because each rewind ends at this same
    // point.
    _storyManager->GetNextLine();
}

void TitleSceneInteraction::ReadInteractions() {
    std::vector<std::string> names(_storyManager->GetChoiceCount());
    _storyManager->GetChoices(names);
    for (int index = 0; const std::string& name : names) {
        // Maps a name to its place among the choices: if the story offers "Lamp" and then "Radio",
        // they become 0 and 1. A repeated name would make one of them unreachable, hence the
        // error.
        if (!_interactionDict.emplace(name, index++).second) throw Error("the desk's story offers \"{}\" twice", name);
    }
}

void TitleSceneInteraction::ReadObjectSounds() {
    for (const auto& [name, sound] : objectSounds) {
        if (!_objectSoundDict.emplace(name, sound).second) throw Error("\"{}\" has two sounds", name);
    }
}

Routine TitleSceneInteraction::StartEnterScene() {
    if (enterSceneWaitTime > 0) co_await Seconds(enterSceneWaitTime);
    sceneInteractCanvasGroup->blocksInput = false;

    switch (EntryByHooks(*this)) {
        case Entry::ChapterStart:
            onEnterChapStartScene.Raise();
            AchievementManager::Instance->Unlock("EnterGame");
            break;
        case Entry::AfterNovel: onEnterAfterNovelScene.Raise(); break;
        case Entry::AfterLevel: onEnterAfterLevelScene.Raise(); break;
        // Without a hook there is no transition to wait for. After the other entries the desk
        // opens up only once HandleEnterTransitionEnd is called.
        case Entry::NotSet: HandleEnterTransitionEnd(); break;
    }
}

void TitleSceneInteraction::HandleEnterTransitionEnd() {
    // Parcels come before any dialogue. With two waiting, the first is opened here and the second
    // when HandleExpressOpenComplete is called again; the call after that finds none and returns
    // here to go on.
    if (ItemStore::Instance->ExpressCount() > 0) {
        HandleExpressOpenComplete();
        return;
    }

    PlayEntryDialog();
    // Must follow PlayEntryDialog, which still reads the chapter's hook.
    SceneHook::ResetAllHooks(sceneHookName);
    overlayImage->pointerTarget = false;
    StartRoutine(DelayAllowInteract());
}

void TitleSceneInteraction::HandleExpressOpenComplete() {
    if (const Asset<ExpressItemData> parcel = ItemStore::Instance->TryDequeueExpress(this)) {
        expressOpenSystem->Open(parcel);
    } else {
        // A null parcel has to mean that ExpressCount is 0, or the two methods would call each
        // other without end.
        HandleEnterTransitionEnd();
    }
}

void TitleSceneInteraction::PlayEntryDialog() {
    if (!startDialogName.empty() && SceneHook::GetHookAtPath(chapterStartHook)) {
        const auto choice = _interactionDict.find(startDialogName);
        if (choice == _interactionDict.end()) throw Error("the desk's story does not offer \"{}\"", startDialogName);
        _storyManager->Choose(choice->second);
        // Puts off onEnterChapStartSceneComplete until HandleStoryEnd.
        _isChapStartDialog = true;
        BeginDialog();
    } else if (const std::string settlement = GameDirector::Instance->PopSettlementDialog(); !settlement.empty()) {
        _storyManager->LoadStory(settlement);
        BeginDialog();
    } else {
        onEnterChapStartSceneComplete.Raise();
        titleSceneInfo->Show();
    }
}

Routine TitleSceneInteraction::DelayAllowInteract() {
    co_await Seconds(kAllowInteractDelay);
    sceneInteractCanvasGroup->blocksInput = true;
}

void TitleSceneInteraction::HandleClickObject(const std::string& objectName) {
    // A second finger that was already down still reports its tap, when the story has left the objects' choices.
    const auto choice = _interactionDict.find(objectName);
    if (choice == _interactionDict.end() || _inDialog) return;

    // Comes before the choice, so that a missing object throws while the story is still at the
    // objects' choices.
    FocusOn(objectName);
    _storyManager->Choose(choice->second);
    if (const auto sound = _objectSoundDict.find(objectName); sound != _objectSoundDict.end()) {
        Audio::Get().Play(this, sound->second);
    }
    titleSceneInfo->Hide();
    BeginDialog();
}

void TitleSceneInteraction::FocusOn(const std::string& objectName) {
    const Ref<Object> object = sceneModelRoot->FindChild(objectName);
    if (!object) throw Error("there is no \"{}\" on the desk", objectName);
    // An object's first child, if it has one, serves as the point to look at.
    focusVCam->lookAt = object->Children().empty() ? object.Get() : object->Children().front().get();
    focusVCam->GetObject().SetActive(true);
}

void TitleSceneInteraction::BeginDialog() {
    _inDialog = true;
    sceneInteractCanvasGroup->blocksInput = false;
    StartRoutine(DelayShowDialog());
}

Routine TitleSceneInteraction::DelayShowDialog() {
    co_await Seconds(waitBeforeShowContent);

    // A bubble that is still leaving would drop the line, and a hidden one cannot be tapped for it.
    const auto leaving = [this] { return dialogBubble->Exiting(); };
    co_await While(leaving);
    // The first line goes the way of a tap, and so passes the same checks.
    HandleClickScreen();
}

void TitleSceneInteraction::HandleClickScreen() {
    // Nothing moves on while the letters are open, the bubble is leaving, or an option is awaited.
    if (_blockDialogCount > 0 || dialogBubble->Exiting() || _waitForInput) return;

    // The first tap completes a line that is being typed, and the next one asks for another.
    if (dialogBubble->Typing()) {
        dialogBubble->Skip();
    } else {
        ShowNextLine();
    }
}

void TitleSceneInteraction::ShowNextLine() {
    while (std::optional<std::string> line = _storyManager->GetNextLine()) {
        if (line->empty()) continue;
        // The flag is cleared behind the check for empty lines, so the pause lands on the first
        // line with text: after a choice, "" and then "Hello" play as "[pause=0.35]Hello".
        if (std::exchange(_justAfterChoose, false)) line->insert(0, kPauseAfterChoice);
        dialogBubble->PlayText(*line);
        return;
    }
    // If choices remain, the dialogue is not over; HandleTextInComplete is what offers them.
    if (_storyManager->GetChoiceCount() == 0) HandleStoryEnd();
}

void TitleSceneInteraction::HandleTextInComplete() {
    if (_storyManager->GetChoiceCount() == 0) {
        dialogBubble->ShowTips();
    } else {
        // Set before the delay, so that a tap during it cannot move the story on.
        _waitForInput = true;
        StartRoutine(DelayShowChoices());
    }
}

Routine TitleSceneInteraction::DelayShowChoices() {
    co_await Seconds(waitBeforeShowChoices);
    // Slots beyond the story's choices are left empty, and ShowOptions leaves those at the end
    // out.
    std::array<std::string, kMostOptions> texts;
    _storyManager->GetChoices(texts);
    dialogOption->ShowOptions(texts);
}

void TitleSceneInteraction::HandleChooseOption(int index) {
    // Must be cleared before HandleClickScreen, which would otherwise return without showing the
    // reply.
    _waitForInput = false;
    _storyManager->Choose(index);
    _justAfterChoose = true;
    HandleClickScreen();
}

void TitleSceneInteraction::HandleStoryEnd() {
    dialogBubble->Hide();
    // The objects' choices have to be back before input is, since HandleClickObject chooses by the
    // indices gathered in Start.
    RewindDeskStory();
    focusVCam->GetObject().SetActive(false);
    sceneInteractCanvasGroup->blocksInput = true;
    _inDialog = _justAfterChoose = false;
    titleSceneInfo->Show();

    // Reading the flag also clears it, so later dialogues neither save nor raise the event here.
    if (std::exchange(_isChapStartDialog, false)) {
        DataStoreManager::Instance->DelaySaveToDisk();
        onEnterChapStartSceneComplete.Raise();
    }
}

// Content other than these two commands is ignored.
void TitleSceneInteraction::HandleCommandEvent(std::string_view eventContent) {
    if (eventContent == "ui:quest") {
        StartRoutine(EnterQuestUI());
    } else if (eventContent == "startgame") {
        onStartLookUpwards.Raise();
        dialogBubble->Hide();
        StartRoutine(WaitForStartGame());
    }
}

Routine TitleSceneInteraction::EnterQuestUI() {
    dialogBubble->Hide();
    onEnterQuestUI.Raise();
    Audio::Get().Play(this, questTransitionSound);
    midOverlayImage->pointerTarget = true;
    // The fade waits 1.5 - 0.5 = 1 s, so the overlay is opaque at 1.5 s, just when the letters are
    // enabled below. From the line above on, it catches presses.
    TweenAlpha(midOverlayImage, 1, kQuestFadeTime).Delay(kQuestCameraTime - kQuestFadeTime);
    // Holds HandleClickScreen back until ExitQuestUI takes the count down.
    ++_blockDialogCount;

    co_await Seconds(kQuestCameraTime);
    questUI->SetEnabled(true);
}

Routine TitleSceneInteraction::ExitQuestUI() {
    co_await Seconds(kQuestFadeTime);
    onExitQuestUI.Raise();
    Audio::Get().Play(this, questTransitionSound);
    TweenAlpha(midOverlayImage, 0, kQuestFadeTime);
    // Has to drop before the calls below, which would do nothing otherwise. It stays at 0 if there
    // are more exits than entries.
    _blockDialogCount = std::max(_blockDialogCount - 1, 0);
    DataStoreManager::Instance->DelaySaveToDisk();

    // A story with more lines waits for the camera to come back before the next one. Otherwise the
    // call comes at once, so that a finished story can release the focus camera while the overlay
    // is still fading.
    if (_storyManager->CanContinue()) {
        co_await Seconds(kQuestCameraTime);
        HandleClickScreen();
    } else {
        HandleClickScreen();
        co_await Seconds(kQuestFadeTime);
    }
    // Only now do presses get past the overlay, after 1.5 s in the first case and 0.5 s in the
    // second.
    midOverlayImage->pointerTarget = false;
}

Routine TitleSceneInteraction::WaitForStartGame() {
    // Loading begins now and runs behind the wait and the fade; the scene is held until Allow.
    // That comes after waitBeforeStartGame + 1.5 + 1.35 s at the earliest.
    const Ref<SceneLoad> load = Scenes::Get().LoadHeld(this, "QuorvelScene");
    GameDirector::Instance->SetCurrentScene(GameDirector::Scene::Player);
    DataStoreManager::Instance->DelaySaveToDisk();
    SceneHook::SetHookAtPath(gameSceneTransitionHook, true);
    co_await Seconds(waitBeforeStartGame + kLookUpwardsTime);

    onStartGameTransition.Raise();
    // Presses are caught from the start of the fade, not just once the overlay is opaque.
    overlayImage->pointerTarget = true;
    TweenAlpha(overlayImage, 1, kStartGameFadeTime).Ease(Ease::OutQuart);
    // The sound fades over the same time as the picture; without such a playlist the step is
    // skipped.
    if (const Ref<Playlist> bed = Playlist::Named("EnvPlaylistController")) bed->FadeToVolume(0, kStartGameFadeTime);
    co_await Seconds(kStartGameFadeTime);
    // Comes last, so that the change of scene happens behind the opaque overlay.
    load->Allow();
}

}  // namespace Quorvel
