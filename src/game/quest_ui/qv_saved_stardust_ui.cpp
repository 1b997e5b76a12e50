/*
 * Pads the amount to four digits and places it in the display string, so 42 goes in as "0042". The
 * text is fetched on each call, so nothing has to be prepared in Awake or Start.
 */
#include "game/quest_ui/qv_saved_stardust_ui.h"

#include "engine/ui/text.h"
#include "game/quest_ui/stardust_format.h"

namespace Quorvel {

void QVSavedStardustUI::Describe(Schema<QVSavedStardustUI>& schema) {
    schema.Needs<Text>()
        .Required("displayString", &QVSavedStardustUI::displayString)
        .Operation("SetSavedStardust", &QVSavedStardustUI::SetSavedStardust);
}

void QVSavedStardustUI::SetSavedStardust(int amount) const {
    Get<Text>()->SetText(displayString.Resolve(FormatStardust(amount)));
}

}  // namespace Quorvel
