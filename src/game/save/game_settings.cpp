/*
 * Keeps the values in force and, apart from them, the player's own choices in two maps of
 * overrides. Start notes the defaults, reads the choices from the file and applies the result; the
 * setters change a value and, if asked, record it as a choice. Only the maps are written:
 * DelaySaveToDisk writes them after a wait, and quitting writes them if their bytes differ from
 * _saved.
 */
#include "game/save/game_settings.h"

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/serializer.h"
#include "game/save/damage_notice.h"
#include "game/save/data_store_manager.h"
#include "game/ui/game_popup.h"
#include "game/ui/saving_indicator.h"

namespace Quorvel {
namespace {

constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;

// These keys stand in the player's file. Under a renamed key, a choice saved earlier would no
// longer be found and the default would apply.
constexpr char kSoundtrackVolumeKey[] = "soundtrackVolume";
constexpr char kSfxVolumeKey[] = "sfxVolume";
constexpr char kRenderScaleKey[] = "renderScale";
constexpr char kFixJoystickKey[] = "fixJoystick";
constexpr char kPostProcessingKey[] = "postProcessing";
constexpr char kHighFrameRateKey[] = "highFrameRate";

constexpr DamageNotice kSettingsDamage{"设置", "设置", "所有设置已恢复为默认值"};

/// The settings that the player has changed, as they are saved.
struct GameSettingsOverride {
    void Fields(Archive& archive) {
        archive.Field("floatKeyArray", floatKeyArray)
            .Field("floatValueArray", floatValueArray)
            .Field("intKeyArray", intKeyArray)
            .Field("intValueArray", intValueArray);
    }

    std::vector<std::string> floatKeyArray;
    std::vector<float> floatValueArray;
    std::vector<std::string> intKeyArray;
    std::vector<int> intValueArray;
};

// Rebuilds a map from two parallel arrays, refusing lengths that differ, since a value could not
// be matched to its key. For a key that occurs twice, the later value stays.
template <class Value>
std::map<std::string, Value> Zip(const std::vector<std::string>& keys, const std::vector<Value>& values) {
    if (keys.size() != values.size()) throw Error("there are {} keys for {} values", keys.size(), values.size());
    std::map<std::string, Value> overrides;
    for (std::size_t i = 0; i < keys.size(); ++i) overrides[keys[i]] = values[i];
    return overrides;
}

// Appends in the map's sorted key order, so equal choices are listed alike. The comparison with
// _saved at quitting relies on that.
template <class Value>
void Unzip(const std::map<std::string, Value>& overrides, std::vector<std::string>& keys, std::vector<Value>& values) {
    for (const auto& [key, value] : overrides) {
        keys.push_back(key);
        values.push_back(value);
    }
}

// The switches are stored as integers, so any number but 0 turns into true.
template <class Stored, class Value>
Value OverrideOr(const std::map<std::string, Stored>& overrides, const char* key, Value fallback) {
    const auto found = overrides.find(key);
    return found == overrides.end() ? fallback : static_cast<Value>(found->second);
}

/// Returns the volume as it was set.
float SetMixerVolume(std::string_view parameter, float volume) {
    // The lower bound keeps zero out of the logarithm: 0.0001 gives -80 dB, and 1 gives 0 dB.
    volume = std::clamp(volume, GameSettings::kMinVolume, 1.0f);
    Mixer::Get().SetDecibels(parameter, 20 * std::log10(volume));
    return volume;
}

std::filesystem::path SettingsPath() {
    return Application::Get().DataDirectory() / "qel.set";
}

}  // namespace

void GameSettings::Describe(Schema<GameSettings>& schema) {
    schema.Field("soundtrackVolume", &GameSettings::soundtrackVolume)
        .Field("sfxVolume", &GameSettings::sfxVolume)
        .Field("fixJoystick", &GameSettings::fixJoystick)
        .Field("renderScale", &GameSettings::renderScale)
        .Field("postProcessing", &GameSettings::postProcessing)
        .Field("highFrameRate", &GameSettings::highFrameRate);
}

void GameSettings::Start() {
    // Must come before ApplyAll, which overwrites these fields. The values are matched by position
    // to Defaults, whose order differs from that of the public fields.
    _defaults = {soundtrackVolume, sfxVolume, renderScale, fixJoystick, postProcessing, highFrameRate};
    _file = BackedUpFile(SettingsPath());
    ReadOverrides();
    _saved = EncodeOverrides();
    ApplyAll();
    // ApplyAll only sets the field, so the screen gets its scale here.
    Screen::Get().renderScale = renderScale;

    Application::Get().OnQuit.Add(this, [this] {
        if (EncodeOverrides() != _saved) Write();
    });
}

void GameSettings::SetSoundtrackVolume(float value, bool addOverride) {
    soundtrackVolume = SetMixerVolume("SoundtrackVolume", value);
    if (addOverride) _floatOverrides[kSoundtrackVolumeKey] = soundtrackVolume;
}

void GameSettings::SetSFXVolume(float value, bool addOverride) {
    sfxVolume = SetMixerVolume("SFXVolume", value);
    if (addOverride) _floatOverrides[kSfxVolumeKey] = sfxVolume;
}

void GameSettings::SetFixJoystick(bool value, bool addOverride) {
    fixJoystick = value;
    if (addOverride) _intOverrides[kFixJoystickKey] = value;
    // Raised last, so a listener that reads the field finds the new value. It is also raised when
    // the value did not change.
    OnChangeFixJoystick.Raise(value);
}

void GameSettings::SetRenderScale(float value, bool addOverride, bool markNeedToSet) {
    renderScale = std::clamp(value, kMinRenderScale, 1.0f);
    if (addOverride) _floatOverrides[kRenderScaleKey] = renderScale;
    if (markNeedToSet) _needToSetRenderScale = true;
}

void GameSettings::SetPostProcessing(bool value, bool addOverride) {
    postProcessing = value;
    if (addOverride) _intOverrides[kPostProcessingKey] = value;
    OnChangePostProcessing.Raise(value);
}

void GameSettings::SetHighFrameRate(bool value, bool addOverride) {
    highFrameRate = value;
    if (addOverride) _intOverrides[kHighFrameRateKey] = value;
    Screen::Get().targetFrameRate = value ? kHighFrameRate : kLowFrameRate;
}

void GameSettings::ResetToDefault() {
    _floatOverrides.clear();
    _intOverrides.clear();
    ApplyAll();
    // ApplyAll leaves the mark alone, so without this the screen would keep the old scale.
    _needToSetRenderScale = true;
}

void GameSettings::DelaySaveToDisk() {
    // Clears the mark as it is read, so later saves without a new change neither show the popup
    // nor touch the screen.
    if (std::exchange(_needToSetRenderScale, false)) {
        GamePopup::Show("已修改游戏渲染倍率");
        Screen::Get().renderScale = renderScale;
    }
    StartRoutine(WriteLater());
}

// Passing false for addOverride keeps defaults out of the maps; otherwise they would be saved as
// the player's choices.
void GameSettings::ApplyAll() {
    SetSoundtrackVolume(OverrideOr(_floatOverrides, kSoundtrackVolumeKey, _defaults.soundtrackVolume), false);
    SetSFXVolume(OverrideOr(_floatOverrides, kSfxVolumeKey, _defaults.sfxVolume), false);
    SetFixJoystick(OverrideOr(_intOverrides, kFixJoystickKey, _defaults.fixJoystick), false);
    SetRenderScale(OverrideOr(_floatOverrides, kRenderScaleKey, _defaults.renderScale), false, false);
    SetPostProcessing(OverrideOr(_intOverrides, kPostProcessingKey, _defaults.postProcessing), false);
    SetHighFrameRate(OverrideOr(_intOverrides, kHighFrameRateKey, _defaults.highFrameRate), false);
}

void GameSettings::ReadOverrides() {
    kSettingsDamage.Tell(_file.Load([this](const Bytes& bytes) {
        const auto saved = Decode<GameSettingsOverride>(bytes);
        // Held in a local until the second Zip has succeeded, so a file refused for either pair of
        // arrays changes neither map.
        auto floats = Zip(saved.floatKeyArray, saved.floatValueArray);
        _intOverrides = Zip(saved.intKeyArray, saved.intValueArray);
        _floatOverrides = std::move(floats);
    }));
}

Routine GameSettings::WriteLater() {
    SavingIndicator::Instance->AddShowCount();
    co_await RealSeconds(DataStoreManager::kSaveDelay);
    // Encodes only now, so changes made during the wait are included.
    Write();
    SavingIndicator::Instance->ReduceShowCount();
}

Bytes GameSettings::EncodeOverrides() const {
    GameSettingsOverride saved;
    Unzip(_floatOverrides, saved.floatKeyArray, saved.floatValueArray);
    Unzip(_intOverrides, saved.intKeyArray, saved.intValueArray);
    return Encode(saved);
}

void GameSettings::Write() {
    try {
        const Bytes bytes = EncodeOverrides();
        _file.Write(bytes);
        // Set only once the write went through. After a failure the old bytes stay, so quitting
        // still sees the difference and tries again.
        _saved = bytes;
    } catch (const Error& failure) {
        LogWarning("{}", failure.what());
        GamePopup::Show("设置保存失败，请检查存储空间与权限");
    }
}

}  // namespace Quorvel
