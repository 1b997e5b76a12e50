#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// A card that names the current quest and who asked for it.
class FloatQuestInfo : public Component {
public:
    static void Describe(Schema<FloatQuestInfo>& schema);

    /// Fills the card in, and makes it visible. Throws without a current quest.
    void UpdateQuestInfo() const;

    Ref<Image> iconImage;
    Ref<Text> text;
    std::vector<Asset<Sprite>> questIcons;  ///< By `QuestType`.

    /// {0} is the quest, {1} the sender's colour as RRGGBB, {2} the sender, and {3} the chapter's time.
    std::string formatString;
};

}  // namespace Quorvel
