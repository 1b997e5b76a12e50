#pragma once

#include <map>
#include <string>

#include "engine/core/backed_up_file.h"
#include "engine/core/bytes.h"
#include "game/prelude.h"

namespace Quorvel {

/// The player's six settings, shared by all accounts. Their file holds only those that the player has changed, so
/// that a new default reaches everybody else. A file that cannot be read is told of and kept aside, as a save is.
class GameSettings : public Component {
public:
    static constexpr float kMinVolume = 0.0001f;
    static constexpr float kMinRenderScale = 0.5f;

    static inline Ref<GameSettings> Instance;
    static inline Event<bool> OnChangeFixJoystick;
    static inline Event<bool> OnChangePostProcessing;

    static void Describe(Schema<GameSettings>& schema);

    // Each takes effect at once. With `addOverride` it counts as the player's choice, and is saved.
    void SetSoundtrackVolume(float value, bool addOverride);
    void SetSFXVolume(float value, bool addOverride);
    void SetFixJoystick(bool value, bool addOverride);
    void SetPostProcessing(bool value, bool addOverride);
    void SetHighFrameRate(bool value, bool addOverride);

    /// Takes effect at the next `DelaySaveToDisk`, if `markNeedToSet`.
    void SetRenderScale(float value, bool addOverride, bool markNeedToSet);

    /// Forgets the player's choices, without saving.
    void ResetToDefault();

    /// Applies a changed render scale, and a moment later writes the settings as they are by then. Quitting
    /// writes whatever has not been saved yet.
    void DelaySaveToDisk();

    // The defaults until the start, and the values in force from then on.
    float soundtrackVolume = 0.8f;
    float sfxVolume = 0.8f;
    bool fixJoystick = false;
    float renderScale = 1;
    bool postProcessing = true;
    bool highFrameRate = true;

private:
    struct Defaults {
        float soundtrackVolume, sfxVolume, renderScale;
        bool fixJoystick, postProcessing, highFrameRate;
    };

    void Awake() override { Instance = this; }
    void Start() override;

    void ApplyAll();
    void ReadOverrides();
    Bytes EncodeOverrides() const;
    Routine WriteLater();
    void Write();

    Defaults _defaults{};
    std::map<std::string, float> _floatOverrides;
    std::map<std::string, int> _intOverrides;
    bool _needToSetRenderScale = false;
    BackedUpFile _file;
    Bytes _saved;  ///< The choices as the file has them.
};

}  // namespace Quorvel
