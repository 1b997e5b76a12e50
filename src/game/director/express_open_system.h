#pragma once

#include "engine/ui/text.h"
#include "game/director/authoring_data.h"
#include "game/director/period_event_caller.h"
#include "game/prelude.h"

namespace Quorvel {

/// Opens one parcel at a time. The scene presents it, and says when it is signed for and when it is done with.
class ExpressOpenSystem : public Component {
public:
    static void Describe(Schema<ExpressOpenSystem>& schema);

    void Open(Asset<ExpressItemData> itemData);

    /// Gives the player what is inside.
    void HandleExpressSign() const;

    /// Must come after `openEvent` has ended, since the next parcel may start that again at once.
    void HandleExpressOpenComplete();

    Ref<PeriodEventCaller> openEvent;
    Ref<Text> descriptionText;
    Event<Asset<ExpressItemData>> onExpressOpenComplete;

private:
    Asset<ExpressItemData> _currentExpress;
};

}  // namespace Quorvel
