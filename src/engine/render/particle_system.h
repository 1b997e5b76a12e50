#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

enum class EmitterShape { Point, Disc, Ring, Ball, Box };

/// Sprites that are born, drift and fade. It starts afresh whenever it is enabled. A pair of numbers is a range, from
/// which each particle draws its own value; one number is the same for all.
///
///     ParticleSystem:
///       sprite: level/spark
///       rate: 20                          # and/or  bursts: [{count: 12}, {time: 0.2, count: 6}]
///       shape: Box
///       shapeSize: [4, 1, 0]
///       direction: [0, -1]
///       lifetime: [0.5, 0.9]
///       colorOverLife: {alphas: [[0, 1], [1, 0]]}
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        static void Describe(Schema<Burst>& schema);

        float time = 0;
        int count = 0;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    /// Gives birth now, `particlesPerEmit` times over.
    void Emit(int count);
    int ParticleCount() const;

    void Draw(DrawList& list) override;

    // When they are born.
    float rate = 0;  ///< Each second, times `rateMultiplier`.
    float rateMultiplier = 1;
    std::vector<Burst> bursts;
    int particlesPerEmit = 1;
    int capacity = 128;               ///< None are born while this many live.
    bool prewarm = false;             ///< Begins as if it had long been running.
    bool deactivateWhenDone = false;  ///< Switches its object off after the bursts, once none are left.
    bool realTime = false;            ///< Goes on while game time stands.

    // Where, in the object's own space, and which way.
    EmitterShape shape = EmitterShape::Point;
    Vec3 shapeSize{1};  ///< Its whole extent. A disc and a ring lie in the xy plane.
    Vec3 shapeOffset;
    Vec3 direction;    ///< Left at zero, they fly outward.
    float spread = 0;  ///< Degrees to either side, about z.

    // How they move.
    bool worldSpace = true;  ///< Otherwise they move, turn and scale with the object.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec3 gravity;
    float drag = 0;
    bool feelsForceFields = true;  ///< In world space.

    // How they look.
    Asset<Sprite> sprite;  ///< Without one they are soft specks.
    Vec2 size{0.2f};
    Vec2 spin;          ///< Degrees each second.
    float stretch = 0;  ///< Draws each out along the way that it goes in this many seconds.
    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);

private:
    /// It is moved only when it is drawn, by all the time that has passed since.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        double birth = 0;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    bool IsOver(const Particle& particle) const { return _time >= particle.birth + particle.lifetime; }
    void EmitSteadily(float seconds);

    /// Their births are spread evenly over the last `seconds`.
    void Spawn(int count, float seconds = 0);
    Particle NewParticle(const Mat4& toSpace);
    Vec3 PickOutward();
    Vec3 PickPlace(Vec3 outward);
    void Advance(Particle& particle) const;
    void DrawParticle(DrawList& list, const Particle& particle, const Mat4& toWorld) const;

    std::vector<Particle> _particles;
    RandomStream _random;
    double _time = 0;
    double _lastDeath = 0;
    float _owed = 0;  ///< The part of a particle that the rate has built up.
    bool _begun = false;
};

/// Pulls the particles within its range toward its object, the harder the nearer; or pushes, if `gravity` is negative.
class ParticleForceField final : public Component {
public:
    static void Describe(Schema<ParticleForceField>& schema);

    Vec3 PullAt(Vec3 point) const;

    float gravity = 10;  ///< Units per second squared, at its centre.
    float range = 3;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
