/*
 * Adds this directory's component classes to the registry, in groups of related types. Some
 * headers supply more than one of them, so the lists are longer than the includes.
 */
#include "game/components.h"

#include "game/director/damaged_content_notice.h"
#include "game/director/eternal_manager.h"
#include "game/director/express_open_system.h"
#include "game/director/feature_gates.h"
#include "game/director/game_director.h"
#include "game/director/game_initial.h"
#include "game/director/loading_scene_manager.h"
#include "game/director/novel_director.h"
#include "game/director/period_event_caller.h"
#include "game/director/portal_scene_manager.h"
#include "game/director/pre_level_manager.h"
#include "game/director/qv_flow_manager.h"
#include "game/director/scene_hook.h"
#include "game/director/scene_link.h"
#include "game/director/title_menu_manager.h"
#include "game/director/tutorial_markers.h"

namespace Quorvel {

// A new component needs its header included above and its type in one of these lists. The registry
// is the caller's and is only added to here, so this has to run before anything looks these
// components up in it.
void RegisterDirectorComponents(Registry& registry) {
    registry.Add<LoadingSceneManager, NovelDirector>();
    registry.Add<EternalManager, GameInitial, GameDirector, DamagedContentNotice>();
    registry.Add<QVFlowManager, QVSceneTransition>();
    registry.Add<SceneHookProxy, SceneHookReader, SceneLink>();
    registry.Add<PeriodEventCaller, PeriodEventCallerDictionary>();
    registry.Add<ExpressOpenSystem, GameFeatureChecker, GameFeatureUnlockListener>();
    registry.Add<TutorialMarkerManager, TutorialMarkerReader, TutorialMarkerSetter>();
    registry.Add<TitleMenuManager, PortalSceneManager, PreLevelManager>();
}

}  // namespace Quorvel
