#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "game/prelude.h"

namespace Quorvel {

/// The flags of one scene: the asset Hooks/SETTINGNAME.
struct SceneHookSetting {
    static constexpr std::size_t kMaxMasks = 32;

    static void Describe(Schema<SceneHookSetting>& schema);

    /// The names that have a bit.
    std::span<const std::string> Masks() const { return {maskNames.data(), std::min(maskNames.size(), kMaxMasks)}; }

    std::string settingName;
    std::vector<std::string> maskNames;
};

/// A field that names a flag, "Desk/AfterLevel". An unknown one is refused at load.
struct SceneHookPath {
    operator std::string_view() const { return path; }

    std::string path;
};

/// A field that names all the flags of a scene, "Desk". An unknown one is refused at load.
struct SceneHookName {
    operator std::string_view() const { return name; }

    std::string name;
};

void Read(const Node& node, SceneHookPath& value, const ReadContext& context);
void Read(const Node& node, SceneHookName& value, const ReadContext& context);

/// Notes that one scene leaves for the next, about where the player comes from. Each scene clears those meant for it.
/// An unknown flag reads as false and cannot be set.
class SceneHook {
public:
    /// Forgets all flags and declares these. Throws when a name comes twice.
    static void Setup(std::span<const Asset<SceneHookSetting>> settings);

    static bool GetHookAtPath(std::string_view path);
    static void SetHookAtPath(std::string_view path, bool state);
    static void ResetAllHooks(std::string_view settingName);

private:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    static std::uint32_t& BitsOf(std::string_view path);

    static inline PerRun<Table<std::uint32_t>> _maskDict{Table<std::uint32_t>()};  ///< The bits of each setting.
    static inline PerRun<Table<int>> _maskBitDict{Table<int>()};                   ///< Which bit each path is.
};

/// Declares the game's flags, once, from the persistent scene.
class SceneHookProxy : public Component {
public:
    static void Describe(Schema<SceneHookProxy>& schema);

    std::vector<Asset<SceneHookSetting>> settings;

private:
    void Awake() override { SceneHook::Setup(settings); }
};

/// Lets a scene file react, as the scene starts, to how it was entered.
class SceneHookReader : public Component {
public:
    struct SceneHookEvent {
        static void Describe(Schema<SceneHookEvent>& schema);

        SceneHookPath sceneHookPath;
        bool hookCondition = false;
        Event<> onConditionPass;
    };

    static void Describe(Schema<SceneHookReader>& schema);

    std::vector<SceneHookEvent> sceneHookEvents;

private:
    void Start() override;
};

}  // namespace Quorvel
