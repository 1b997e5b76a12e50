/*
 * Enters the interface's component types into the registry it is given, in five batches. It keeps
 * no state of its own. Including a header only makes a type known here, so a new component needs
 * its include and also a place in one of the lists.
 */
#include "game/components.h"

#include "game/ui/alert_button.h"
#include "game/ui/black_click_tips.h"
#include "game/ui/canvas_fader.h"
#include "game/ui/click_scaler.h"
#include "game/ui/common_func_button.h"
#include "game/ui/game_alert.h"
#include "game/ui/game_loading_overlay.h"
#include "game/ui/game_popup.h"
#include "game/ui/game_settings_ui.h"
#include "game/ui/game_view_image.h"
#include "game/ui/gameplay_ui_canvas.h"
#include "game/ui/gradient_rectangle.h"
#include "game/ui/pause_menu.h"
#include "game/ui/safe_area.h"
#include "game/ui/saving_indicator.h"
#include "game/ui/scene_jump_overlay.h"
#include "game/ui/screen_fader.h"
#include "game/ui/screen_flash.h"
#include "game/ui/screen_impact_effect.h"
#include "game/ui/scroll_more_hint.h"
#include "game/ui/text_flicker.h"
#include "game/ui/text_link_handler.h"
#include "game/ui/toggle_swapper.h"
#include "game/ui/transition_button.h"
#include "game/ui/ui_flicker.h"
#include "game/ui/ui_ripple_effect.h"
#include "game/ui/ui_tween_mover.h"
#include "game/ui/ui_tween_resizer.h"
#include "game/ui/version_text.h"

namespace Quorvel {

void RegisterUIComponents(Registry& registry) {
    registry.Add<UIFlicker, UITweenResizer, UITweenMover, ToggleSwapper, TransitionButton, TransitionButtonColorSetter,
                 ClickScaler, TextFlicker, TextLinkHandler, VersionText, BlackClickTips, SafeArea, GameplayUICanvas,
                 GameViewImage, ScrollMoreHint>();
    registry.Add<ScreenFlash, ScreenImpactEffect, UIRippleEffect, GradientRectangle>();
    // GamePopupBus shares a header with GamePopup but is a component in its own right, so it has
    // its own entry.
    registry.Add<AlertButton, GameAlert, GameLoadingOverlay, GamePopup, GamePopupBus, SavingIndicator>();
    registry.Add<ScreenFader, CanvasFader, SceneJumpOverlay>();
    // A CommonFuncButton of type Settings goes through `GameSettingsUI::Instance`, which is set
    // when that component awakes, so the two have to be present together at run time.
    registry.Add<PauseMenu, PauseMenuOpenButton, CommonFuncButton, GameSettingsUI>();
}

}  // namespace Quorvel
