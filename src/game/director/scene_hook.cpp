/*
 * Keeps the flags that scenes leave for each other as bits, one 32-bit word for each setting.
 * Setup fills two tables: one from setting name to word, the other from full path to bit number.
 * Getting and setting a flag needs both, while a reset only zeroes the word. The Read functions
 * check names against the assets while a field is read, and SceneHookReader turns flags into
 * events at its start.
 */
#include "game/director/scene_hook.h"

namespace Quorvel {
namespace {

// "Desk/AfterLevel" gives "Desk". Without a slash, find returns npos and the whole text is the
// name.
std::string_view SettingOf(std::string_view path) {
    return path.substr(0, path.find('/'));
}

std::string PathOf(const SceneHookSetting& setting, std::string_view mask) {
    return fmt::format("{}/{}", setting.settingName, mask);
}

Asset<SceneHookSetting> LoadSetting(const Node& node, std::string_view name) {
    return node.Blame([&] { return Assets::Get().Load<SceneHookSetting>(fmt::format("Hooks/{}", name)); });
}

}  // namespace

void SceneHookSetting::Describe(Schema<SceneHookSetting>& schema) {
    schema.Required("settingName", &SceneHookSetting::settingName).Field("maskNames", &SceneHookSetting::maskNames);
}

void Read(const Node& node, SceneHookPath& value, const ReadContext&) {
    value.path = node.Text();
    const auto setting = LoadSetting(node, SettingOf(value));
    // Compared with the settingName inside the asset, so that name must agree with the one the
    // asset is loaded by. A mask past the 32nd is refused too, because Masks leaves it out.
    const auto isMeant = [&](const std::string& mask) { return PathOf(*setting, mask) == value.path; };
    if (std::ranges::none_of(setting->Masks(), isMeant)) node.Fail("there is no scene hook \"{}\"", value.path);
}

void Read(const Node& node, SceneHookName& value, const ReadContext&) {
    value.name = LoadSetting(node, node.Text())->settingName;
}

void SceneHook::Setup(std::span<const Asset<SceneHookSetting>> settings) {
    const auto declare = [](auto& table, const std::string& key, int value) {
        if (!table->emplace(key, value).second) throw Error("the scene hook \"{}\" is declared twice", key);
    };

    _maskDict->clear();
    _maskBitDict->clear();
    for (const auto& setting : settings) {
        declare(_maskDict, setting->settingName, 0);
        // Bits follow the order of the list: the first mask gets bit 0, the second bit 1. They
        // start again at 0 for each setting.
        int bit = 0;
        for (const std::string& mask : setting->Masks()) declare(_maskBitDict, PathOf(*setting, mask), bit++);
    }
}

bool SceneHook::GetHookAtPath(std::string_view path) {
    const auto bit = _maskBitDict->find(path);
    // The shift binds tighter than the &: for bit 2 of the word 5, 5 >> 2 is 1, so the flag is
    // set.
    return bit != _maskBitDict->end() && (BitsOf(path) >> bit->second & 1u) != 0;
}

void SceneHook::SetHookAtPath(std::string_view path, bool state) {
    const auto bit = _maskBitDict->find(path);
    if (bit == _maskBitDict->end()) return;

    const std::uint32_t mask = 1u << bit->second;
    std::uint32_t& bits = BitsOf(path);
    bits = state ? bits | mask : bits & ~mask;
}

void SceneHook::ResetAllHooks(std::string_view settingName) {
    const auto bits = _maskDict->find(settingName);
    if (bits != _maskDict->end()) bits->second = 0;
}

// The at call throws for an unknown setting, so callers look the path up first. A settingName must
// hold no slash, since SettingOf cuts at the first one.
std::uint32_t& SceneHook::BitsOf(std::string_view path) {
    return _maskDict->at(std::string(SettingOf(path)));
}

void SceneHookProxy::Describe(Schema<SceneHookProxy>& schema) {
    schema.Required("settings", &SceneHookProxy::settings);
}

void SceneHookReader::SceneHookEvent::Describe(Schema<SceneHookEvent>& schema) {
    schema.Required("sceneHookPath", &SceneHookEvent::sceneHookPath)
        .Required("hookCondition", &SceneHookEvent::hookCondition)
        .Event("onConditionPass", &SceneHookEvent::onConditionPass);
}

void SceneHookReader::Describe(Schema<SceneHookReader>& schema) {
    schema.Field("sceneHookEvents", &SceneHookReader::sceneHookEvents);
}

void SceneHookReader::Start() {
    for (SceneHookEvent& event : sceneHookEvents) {
        // With hookCondition false, the event is raised when the flag is not set.
        if (SceneHook::GetHookAtPath(event.sceneHookPath) == event.hookCondition) event.onConditionPass.Raise();
    }
}

}  // namespace Quorvel
