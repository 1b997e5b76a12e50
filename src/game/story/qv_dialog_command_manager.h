#pragma once

#include <functional>
#include <queue>
#include <string_view>

#include "engine/assets/localized_string.h"
#include "game/prelude.h"
#include "game/story/perform_code_parser.h"

namespace Quorvel {

class SatelliteNPC;

/// Carries out the codes with which a contact changes the level: [activate=bridge], [activate=bridge,SLOT] and [hide].
/// They wait until the player has left the dialogue, and can see it happen.
class QVDialogCommandManager : public Behaviour {
public:
    static void Describe(Schema<QVDialogCommandManager>& schema);

    /// Notes the command for the satellite in contact. Throws for a slot which that does not have.
    void HandleCommand(const PerformCodeCommand& command);

    /// Carries out what has been noted, in order, a frame later.
    void HandleDialogEnd() { StartRoutine(DelayFlushActions()); }

    LocalizedString satHideNotifyString;
    float delayHideSatTime = 1.25f;

private:
    void QueueActivation(const SatelliteNPC& target, std::string_view value);
    Routine DelayFlushActions();
    Routine DelayHideSat(Ref<SatelliteNPC> target);

    std::queue<std::function<void()>> _dialogEndActions;
};

}  // namespace Quorvel
