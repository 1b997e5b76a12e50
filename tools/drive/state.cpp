/*
 * Collects the visible texts, the pressable points and the craft's position into one JSON object.
 * Without a running game the lists stay empty and `craft` is absent, but the errors are still
 * given.
 */
#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "drive/pilot.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"

namespace drive {

using Json = nlohmann::ordered_json;

std::string DescribeState(const Session& session, const std::vector<std::string>& errors) {
    Json state = {{"scenes", Json::array()}, {"texts", Json::array()}, {"pressables", Json::array()}};
    if (session.IsRunning()) {
        for (const auto& scene : World::Get().Scenes()) {
            // Scenes that are kept are left out.
            if (!Scenes::Get().IsKept(*scene)) state["scenes"].push_back(scene->Name());
        }
        for (const VisibleText& shown : VisibleTexts()) state["texts"].push_back(shown.text);
        for (const Pressable& pressable : Pressables()) {
            const Vec2 point = session.Flip(pressable.point);
            state["pressables"].push_back(
                {{"path", pressable.object->Path()}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
        }
        if (const auto craft = CraftPosition()) state["craft"] = {{"x", craft->x}, {"y", craft->y}};
    }
    state["errors"] = errors;
    // An indent of -1 keeps it on one line, and invalid UTF-8 is replaced where `dump` would
    // otherwise throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
