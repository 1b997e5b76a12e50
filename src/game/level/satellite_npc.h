#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

/// A satellite that makes radio contact once the craft has stayed in its range for a while.
class SatelliteNPC : public Behaviour, public TriggerListener {
public:
    /// Announce the satellites of all scenes as they come and go.
    static inline Event<Ref<SatelliteNPC>> OnNewSatelliteEnable;
    static inline Event<Ref<SatelliteNPC>> OnNewSatelliteDisable;

    static void Describe(Schema<SatelliteNPC>& schema);

    /// Fades the satellite out for good.
    void Hide();

    float interactRadius = 1.5f;
    float confirmInteractTime = 2;
    float confirmResetTime = 0.5f;  ///< A craft that is back in range sooner than this keeps its progress.
    StoryPath storyName;
    Event<Ref<SatelliteNPC>> onInteract;
    float sparkRotationSpeed = 80;
    Ref<AudioSource> areaAudioSource;
    Curve areaVolumeCurve;  ///< Both by the progress of the contact, in 0..1.
    Curve areaPitchCurve;
    SoundName confirmInteractSound;
    Ref<SpriteRenderer> mainSprite;
    Ref<Object> rangeIndicatorTransform;  ///< One unit across at scale 1.
    Ref<Object> rangeFillTransform;       ///< Fills the range at scale 1, and starts at scale 0.
    Ref<CircleCollider2D> circleCollider;
    std::vector<Ref<SpriteRenderer>> sparkSprites;
    std::vector<Ref<Object>> objectSlots;  ///< What the satellite's story refers to by number.
    Event<> onHide;

private:
    struct Spark {
        Ref<SpriteRenderer> sprite;
        Color color;
        float offset;
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { OnNewSatelliteDisable.Raise(this); }
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    float Progress() const { return confirmInteractTime > 0 ? _confirmInteractTimer / confirmInteractTime : 0; }
    void CompleteContact();
    void FadeBack();
    void UpdateResetState(float progress);
    void ResetTimer();
    void UpdateSpark(const Spark& spark) const;
    void UpdateFill();
    void UpdateAreaAudio(float progress);

    Ref<SpriteRenderer> _fillSprite;
    Color _fillColor;
    std::vector<Spark> _sparks;
    Tween _fadeBack;
    float _confirmInteractTimer = 0;
    bool _initialized = false;
    bool _hide = false;
    bool _playerInRange = false;
    bool _contactMade = false;  ///< Until its fade-back has ended, which nothing can then cut short.
};

}  // namespace Quorvel
