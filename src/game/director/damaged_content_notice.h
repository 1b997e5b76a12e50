#pragma once

#include "engine/assets/localized_string.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace Quorvel {

/// Stands by for a scene that cannot be loaded because a file of the content is damaged. It takes the player back to
/// the title menu, so that they are never left in a scene with nothing in it, and there tells them which file it was.
/// The save is left as it is.
///
///     DamagedContentNotice: {title: Alerts/DamagedTitle, content: Alerts/Damaged}
class DamagedContentNotice : public Component {
public:
    static void Describe(Schema<DamagedContentNotice>& schema);

    LocalizedString title;
    LocalizedString content;  ///< "{0}" stands for the damaged file.

private:
    void Awake() override;
    void HandleLoadFailed(SceneFault fault);

    bool _returning = false;
};

}  // namespace Quorvel
