/*
 * Fills the placeholders of a text with passages run from a story. Awake begins the one play and
 * publishes the instance, and Parse then runs a knot of that play for each name it is given.
 */
#include "game/story/dynamic_text_manager.h"

#include "engine/core/strings.h"
#include "game/save/data_portal.h"
#include "game/story/story_arguments.h"

namespace Quorvel {
namespace {

/// A story drops empty lines, so it writes this for one.
constexpr std::string_view kEmptyLine = "=";

ink::Value GetLikedInfo(std::span<const ink::Value> arguments) {
    return DataPortal::Story::GetMomentLikedInfo(OnlyArgument<std::string>(arguments));
}

}  // namespace

void DynamicTextManager::Describe(Schema<DynamicTextManager>& schema) {
    schema.Required("storyText", &DynamicTextManager::storyText);
}

void DynamicTextManager::Awake() {
    _story = storyText->Begin();
    // Ink may run past the end of a line to see whether it goes on. The bound function only reads,
    // so an early or repeated call changes nothing.
    _story->Bind("getLikedInfo", GetLikedInfo, ink::Lookahead::Safe);
    Instance = this;
}

std::string DynamicTextManager::Parse(std::string_view text, std::string_view dynamic1, std::string_view dynamic2,
                                      std::string_view dynamic3) {
    // Returns before Instance is touched, so plain text needs no manager and keeps any braces it
    // has.
    if (dynamic1.empty()) return std::string(text);

    const std::string first = Instance->GetDynamicText(dynamic1);
    if (dynamic2.empty()) return Format(text, first);

    const std::string second = Instance->GetDynamicText(dynamic2);
    if (dynamic3.empty()) return Format(text, first, second);

    return Format(text, first, second, Instance->GetDynamicText(dynamic3));
}

std::string DynamicTextManager::GetDynamicText(std::string_view storyId) {
    std::string text;
    _story->GoTo(storyId);
    while (_story->CanContinue()) {
        const std::string& line = _story->Continue();
        // The lines "Hi\n", "=\n" and "Bye\n" become "Hi\n\nBye\n".
        text += Trim(line, "\n") == kEmptyLine ? "\n" : line;
    }
    return text;
}

}  // namespace Quorvel
