/*
 * Applies the stored post-processing setting to the camera, then keeps it current through the
 * settings' change event.
 */
#include "game/effects/post_processing_setting_sync.h"

#include "engine/render/camera.h"
#include "game/save/game_settings.h"

namespace Quorvel {

void PostProcessingSettingSync::Describe(Schema<PostProcessingSettingSync>& schema) {
    schema.Needs<Camera>();
}

void PostProcessingSettingSync::Start() {
    // The direct call covers the value that already holds, and the subscription the changes after
    // it.
    SetPostProcessing(GameSettings::Instance->postProcessing);
    GameSettings::OnChangePostProcessing.Add(this, &PostProcessingSettingSync::SetPostProcessing);
}

void PostProcessingSettingSync::SetPostProcessing(bool on) const {
    Get<Camera>()->postProcessing = on;
}

}  // namespace Quorvel
