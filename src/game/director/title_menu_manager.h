#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace Quorvel {

/// Plays the title menu's farewell, and goes on to the portal.
class TitleMenuManager : public Behaviour {
public:
    static void Describe(Schema<TitleMenuManager>& schema);

    /// Only the first call counts.
    void EnterGame();

    Event<> onEnterGame;
    Ref<Image> overlayImage;
    std::vector<Ref<CanvasGroup>> needHideGroups;

private:
    Routine SwitchToPortal();

    bool _entering = false;
};

}  // namespace Quorvel
