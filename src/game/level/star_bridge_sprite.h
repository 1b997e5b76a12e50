#pragma once

#include "engine/audio/audio.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/curve.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace Quorvel {

class GlowLightSprite;
class PathFlight;
class StarBridge;

/// The light that stands in for the craft on a star bridge. Its object is switched off between flights.
class StarBridgeSprite : public Behaviour {
public:
    static inline Ref<StarBridgeSprite> Instance;

    static void Describe(Schema<StarBridgeSprite>& schema);

    bool IsPlaying() const { return _flyingAnimation.IsRunning(); }

    /// Begins a crossing of that object's bridge, unless one is under way.
    void PlayAnimation(Ref<Object> targetPathObject);

    /// Cuts a flight short, and leaves the craft where the glow is without showing it.
    void StopAnimation();

    float teleportDistance = 1;  ///< This far before the end, the craft is put out.
    SoundName enterSound;
    SoundName exitSound;
    SoundName flyingSound;

    // Each is read at how far the light is from the closer mouth.
    Curve speedCurve;
    Curve alphaCurve;
    Curve particleEmitCurve;

    Ref<ParticleSystem> particle;  ///< Its x axis is turned to point backwards.
    Ref<GlowLightSprite> glowLightSprite;
    Ref<VirtualCamera> virtualCamera;  ///< Enabled for the flight.

private:
    void Awake() override { Instance = this; }
    void Start() override;

    Routine Fly();
    void Advance(PathFlight& flight);
    void PutOutCraft(const PathFlight& flight);
    void EndFlight();

    Ref<SpriteRenderer> _sr;
    Ref<StarBridge> _cacheStarBridge;
    RoutineHandle _flyingAnimation;
    float _startAlpha = 1;
    bool _hasTeleport = false;
};

}  // namespace Quorvel
