#pragma once

#include "engine/assets/localized_string.h"
#include "game/prelude.h"

namespace Quorvel {

/// Writes the stardust that a win has banked into the text on its object.
class QVSavedStardustUI : public Component {
public:
    static void Describe(Schema<QVSavedStardustUI>& schema);

    /// Works while the object is still switched off.
    void SetSavedStardust(int amount) const;

    LocalizedString displayString;  ///< The amount is its "{0}".
};

}  // namespace Quorvel
