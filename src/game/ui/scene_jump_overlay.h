#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace Quorvel {

/// Takes the player out of any scene and into another, behind a silent fade to black. It runs in real time.
class SceneJumpOverlay : public Behaviour {
public:
    static inline Ref<SceneJumpOverlay> Instance;

    static void Describe(Schema<SceneJumpOverlay>& schema);

    /// `callback`, if there is one, runs once the scene is active. A jump during another follows that one.
    void JumpTo(std::string_view sceneName, std::function<void()> callback);

    float tweenTime = 0.8f;
    float delayTime = 0.6f;  ///< How long the screen stays black at least.
    MixerSnapshot defaultSnapshot;
    MixerSnapshot muteSnapshot;

private:
    void Awake() override;

    Routine Jump(std::string sceneName, std::function<void()> callback);
    Routine LoadTargetScene(std::string sceneName);

    Ref<Image> _image;
};

/// Ends a logout or a progress reset: jumps to the title menu, and there closes the menus from which it was asked for.
/// Then it runs `callback`, if there is one.
void JumpToTitleMenu(std::function<void()> callback = {});

}  // namespace Quorvel
