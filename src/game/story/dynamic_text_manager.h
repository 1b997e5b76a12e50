#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

/// Fills in the passages of messages and loading cards that depend on what the player has done. They come from a
/// story of their own, whose state is never saved.
class DynamicTextManager : public Component {
public:
    static inline Ref<DynamicTextManager> Instance;

    static void Describe(Schema<DynamicTextManager>& schema);

    /// Puts the texts of the named knots in place of "{0}", "{1}" and "{2}". The names count up to the first empty
    /// one; with none, `text` comes back untouched.
    static std::string Parse(std::string_view text, std::string_view dynamic1, std::string_view dynamic2,
                             std::string_view dynamic3);

    Asset<CompiledStory> storyText;

private:
    void Awake() override;

    std::string GetDynamicText(std::string_view storyId);

    std::optional<ink::Story> _story;
};

}  // namespace Quorvel
