/*
 * Adds the story's component types to the registry it is given, grouped by use: the novel reader
 * with its history, the story manager with dynamic text, the contact dialogues, and the talkies. A
 * new component has to join these lists to be registered here.
 */
#include "game/components.h"

#include "game/story/dynamic_text_manager.h"
#include "game/story/novel_content_history.h"
#include "game/story/novel_story_player.h"
#include "game/story/qv_contact_manager.h"
#include "game/story/qv_dialog_command_manager.h"
#include "game/story/qv_dialog_manager.h"
#include "game/story/qv_moon_level_bark.h"
#include "game/story/qv_talkie_brain.h"
#include "game/story/qv_talkie_setup.h"
#include "game/story/qv_talkie_spec_trigger.h"
#include "game/story/story_manager.h"

namespace Quorvel {

void RegisterStoryComponents(Registry& registry) {
    registry.Add<NovelStoryPlayer, NovelContentHistory>();
    registry.Add<DynamicTextManager, StoryManager>();
    registry.Add<QVContactManager, QVDialogCommandManager, QVDialogManager>();
    registry.Add<QVMoonLevelBark, QVTalkieBrain, QVTalkieSetup, QVTalkieSpecTrigger>();
}

}  // namespace Quorvel
