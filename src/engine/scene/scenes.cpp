/*
 * Queues requests for scenes and carries them out in Advance. A load first has its file read, then
 * waits until it is allowed and nobody holds loads back, and then goes through LoadNow. It lives
 * as long as its requester does, and clearing the requester marks it as done. Objects kept across
 * loads move to scenes of their own, listed in _kept, which a Single load leaves alone.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void RequireScene(std::string_view name) {
    if (!Content::Get().Has(fmt::format("scenes/{}.yaml", name))) throw Error("there is no scene \"{}\"", name);
}

}  // namespace

void Scenes::Load(const Tracked* requester, std::string_view name, LoadMode mode) {
    Request(*requester, name, mode).Allow();
}

Ref<SceneLoad> Scenes::LoadHeld(const Tracked* requester, std::string_view name) {
    return &Request(*requester, name, LoadMode::Single);
}

// An unknown name throws here, before anything is queued. Each load has its own allocation, so the
// reference survives growth of the queue.
SceneLoad& Scenes::Request(const Tracked& requester, std::string_view name, LoadMode mode) {
    RequireScene(name);
    return *_loads.emplace_back(std::make_unique<SceneLoad>(requester, name, mode));
}

Object& Scenes::LoadNow(std::string_view name, LoadMode mode) {
    // Built first, so that a faulty file leaves the old scenes standing.
    std::unique_ptr<Object> built = SceneBuilder::BuildScene(name);

    World& world = World::Get();
    if (mode == LoadMode::Single) {
        std::vector<Object*> leaving;
        for (const auto& scene : world.Scenes()) {
            if (!IsKept(*scene)) leaving.push_back(scene.get());
        }
        world.Destroy(leaving);
        world.FreeDestroyed();
    }

    Object& scene = world.AddScene(std::move(built));
    // Raised once the scene is in the world, where listeners can find it.
    OnSceneLoaded.Raise(scene.Name());
    return scene;
}

void Scenes::HoldLoads(const Tracked* holder, bool hold) {
    // Removing the old entry first means that holding twice still takes one release. A holder that
    // dies stops counting by itself.
    std::erase(_holders, holder->GetLifetime());
    if (hold) _holders.push_back(holder->GetLifetime());
}

bool Scenes::IsLoaded(std::string_view name) const {
    // A kept scene bears the name of the one its object came from, so the name alone would report
    // a scene that has left.
    return std::ranges::any_of(World::Get().Scenes(),
                               [&](const auto& scene) { return scene->Name() == name && !IsKept(*scene); });
}

void Scenes::KeepAcrossLoads(Object& object) {
    Object& home = World::Get().AddScene(std::make_unique<Object>(object.SceneName()));
    _kept.emplace_back(&home);
    // Moved after the new home has joined the world, because SetParent takes the active state from
    // the new parent.
    object.SetParent(home);
}

bool Scenes::IsKept(const Object& scene) const {
    return std::ranges::find(_kept, &scene, &Ref<Object>::Get) != _kept.end();
}

void Scenes::Advance() {
    // Loads that a waking scene requests wait for the next frame.
    for (std::size_t i = 0, count = _loads.size(); i < count; ++i) {
        // Reached by index, as a waking scene may add to _loads and invalidate iterators.
        SceneLoad& load = *_loads[i];
        try {
            Advance(load);
        } catch (const ContentError& fault) {
            // Damaged content is trouble from outside, which whoever hears of it copes with.
            LogWarning("cannot load the scene {}: {}", load._name, fault.what());
            Fail(load, fault.File(), fault.what());
        } catch (const std::exception& failure) {
            LogError("cannot load the scene {}: {}", load._name, failure.what());
            Fail(load, fmt::format("scenes/{}.yaml", load._name), failure.what());
        }
    }
    // A failed load that is still held stays in the queue until it is allowed.
    std::erase_if(_loads,
                  [](const auto& load) { return !load->_requester.IsAlive() || (load->_failed && load->_allowed); });
}

void Scenes::Fail(SceneLoad& load, std::string file, std::string reason) {
    // Set before the event, so that listeners see the load as failed and Advance does not try it
    // again.
    load._failed = true;
    OnLoadFailed.Raise({load._name, std::move(file), std::move(reason)});
}

void Scenes::Advance(SceneLoad& load) {
    if (!load._requester.IsAlive() || load._failed) return;
    if (!load._ready) {
        // Read even while the load is held, so that a damaged file is reported early.
        Content::Get().Document("scenes/" + load._name);
        load._ready = true;
    }
    // Forcing a load overrides the holders, but it must still be allowed.
    if (load._allowed && (load._forced || std::ranges::none_of(_holders, &Lifetime::IsAlive))) {
        // Cleared before LoadNow, so that the load counts as done even if that throws.
        load._requester = {};
        LoadNow(load._name, load._mode);
    }
}

void Read(const Node& node, SceneName& value, const ReadContext& context) {
    value.name = node.Text();
    // A plain build takes the name unchecked, and Request then checks it on use.
    if (context.thorough) RequireScene(value.name);
}

}  // namespace engine
