/*
 * Gathers what the program needs around the engine: its content folder, the window size asked for,
 * the component types and the first scene. FindContent and ParseSize are called while the settings
 * are still being filled in, before there is an engine. Boot works through the engine's services,
 * so it has to come after the engine is made.
 */
#include "app/setup.h"

#include "engine/core/strings.h"
#include "engine/host/desktop.h"
#include "engine/scene/scenes.h"
#include "game/components.h"
#include "tap/components.h"

namespace Quorvel {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

}  // namespace

std::string Version() {
    return QUORVEL_VERSION;
}

std::filesystem::path FindContent() {
    const std::filesystem::path built = ProgramDirectory() / "content";
    const std::filesystem::path installed = (ProgramDirectory() / "../share/quorvel/content").lexically_normal();
    for (const auto& folder : {built, installed}) {
        // Looking for the scenes folder inside passes over a content folder that has none. The
        // built folder wins when both qualify.
        if (std::filesystem::is_directory(folder / "scenes")) return folder;
    }
    throw Error("cannot find the game's content in {} or {}", built.string(), installed.string());
}

Size ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is not a number becomes 0, which the range check below refuses. The count
    // matters as well: "720" is a single part, both front and back, and 720 by 720 would be within
    // range.
    const Size size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw Error("\"{}\" is not a size: expected WIDTHxHEIGHT, each from {} to {}", text, kShortestSide,
                    kLongestSide);
    }
    return size;
}

void RegisterComponents() {
    Registry& registry = Registry::Get();
    tap::RegisterComponents(registry);
    RegisterSaveComponents(registry);
    RegisterDirectorComponents(registry);
    RegisterStoryComponents(registry);
    RegisterLevelComponents(registry);
    RegisterDialogueUIComponents(registry);
    RegisterDeskComponents(registry);
    RegisterQuestUIComponents(registry);
    RegisterObservationComponents(registry);
    RegisterUIComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterEffectComponents(registry);
}

void Boot() {
    RegisterComponents();
    Scenes::Get().LoadNow("BootScene");
}

}  // namespace Quorvel
