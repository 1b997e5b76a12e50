#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace engine {

enum class LoadMode {
    Single,    ///< Replaces every scene; only what was kept across loads stays.
    Additive,  ///< Joins the loaded scenes.
};

/// A scene on its way in. References to it go empty once the scene is active, or the load is dropped. A load that
/// failed is never ready, and is dropped once it is allowed.
class SceneLoad final : public Tracked {
public:
    /// Where the progress of a held load stops.
    static constexpr float kReady = 0.9f;

    SceneLoad(const Tracked& requester, std::string_view name, LoadMode mode)
        : _requester(requester.GetLifetime()), _name(name), _mode(mode) {}

    float Progress() const { return _ready ? kReady : 0; }
    bool IsReady() const { return _ready; }

    /// The scene activates at the end of this frame.
    void Allow() { _allowed = true; }

    /// Likewise, even while somebody holds all loads.
    void Force() { _allowed = _forced = true; }

private:
    friend class Scenes;

    Lifetime _requester;
    std::string _name;
    LoadMode _mode;
    bool _ready = false;
    bool _allowed = false;
    bool _forced = false;
    bool _failed = false;
};

/// Why a scene could not be loaded.
struct SceneFault {
    std::string scene;
    std::string file;    ///< The content file at fault: the scene's own, or one that it names.
    std::string reason;  ///< With the file and the line.
};

/// Loads scenes/NAME.yaml between frames. A load does not outlive whoever asked for it.
class Scenes : public Service<Scenes> {
public:
    /// The scene activates at the end of this frame. Throws when there is no such scene.
    void Load(const Tracked* requester, std::string_view name, LoadMode mode = LoadMode::Single);

    /// A single load that waits to be allowed. Of several, the first one allowed activates.
    Ref<SceneLoad> LoadHeld(const Tracked* requester, std::string_view name);

    /// Loads a scene outside any frame, and throws if its file is faulty.
    Object& LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

    /// While anybody who still exists holds them, allowed loads wait. A menu keeps the scene below it so.
    void HoldLoads(const Tracked* holder, bool hold);

    bool IsLoaded(std::string_view name) const;

    /// Keeps a top object of a scene, with all below it, through every later load.
    void KeepAcrossLoads(Object& object);
    bool IsKept(const Object& scene) const;

    /// Raised with the name of each scene, once it is awake.
    Event<std::string> OnSceneLoaded;

    /// Raised when a requested scene cannot be built, which leaves the scenes as they were.
    Event<SceneFault> OnLoadFailed;

    /// The last step of a frame.
    void Advance();

private:
    SceneLoad& Request(const Tracked& requester, std::string_view name, LoadMode mode);
    void Advance(SceneLoad& load);
    void Fail(SceneLoad& load, std::string file, std::string reason);

    std::vector<std::unique_ptr<SceneLoad>> _loads;
    std::vector<Ref<Object>> _kept;
    std::vector<Lifetime> _holders;
};

/// The name of a scene that exists.
struct SceneName {
    std::string name;
};

void Read(const Node& node, SceneName& value, const ReadContext& context);

}  // namespace engine
