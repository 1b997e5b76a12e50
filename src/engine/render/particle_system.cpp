/*
 * Runs particles from birth to drawing. Each late update moves the system's clock on and brings
 * forth what the rate and the bursts owe. A particle then lies untouched until it is drawn, when
 * one step makes up for all the time since it last moved. Whether it is over follows from the
 * clock, its birth and its lifetime alone, so dead ones may stay in the list until drawing or a
 * crowded spawn sweeps them out. Force fields enter a shared set while enabled, which is read as
 * particles move.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/graphics.h"

namespace engine {

namespace {

/// Less drag than this counts as none; the formula for it would lose its precision.
constexpr float kLeastDrag = 0.01f;

/// In pixels.
constexpr float kThinnest = 2;

// Positive degrees turn x toward y: 90 takes (1, 0, 0) to (0, 1, 0).
Vec3 TurnedAboutZ(Vec3 vector, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * vector;
}

}  // namespace

void ParticleSystem::Burst::Describe(Schema<Burst>& schema) {
    schema.Field("time", &Burst::time).Required("count", &Burst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Extends<Renderer>()
        .Field("rate", &ParticleSystem::rate)
        .Field("rateMultiplier", &ParticleSystem::rateMultiplier)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("particlesPerEmit", &ParticleSystem::particlesPerEmit)
        .Field("capacity", &ParticleSystem::capacity)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("deactivateWhenDone", &ParticleSystem::deactivateWhenDone)
        .Field("realTime", &ParticleSystem::realTime)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeSize", &ParticleSystem::shapeSize)
        .Field("shapeOffset", &ParticleSystem::shapeOffset)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("feelsForceFields", &ParticleSystem::feelsForceFields)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
    _random = RandomStream(Graphics::Get().looks.Next());
    // A negative capacity would turn into a huge unsigned size here.
    _particles.reserve(std::max(capacity, 0));
}

// The base call must stay, since it adds this to the graphics' renderers. With `_begun` cleared,
// the next update counts as the first again, so prewarming and bursts at time 0 come round anew.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _particles.clear();
    _time = _lastDeath = _owed = 0;
    _begun = false;
}

void ParticleSystem::LateUpdate() {
    const float seconds = realTime ? Clock::Get().RealDelta() : Clock::Get().Delta();
    const bool first = !std::exchange(_begun, true);
    const double before = std::exchange(_time, _time + seconds);
    // Prewarming looks back over the longest lifetime, as anything born earlier would be over:
    // rate 20 and a lifetime of 2 give 40 births. The clock itself is not moved on, so bursts keep
    // their times.
    EmitSteadily(first && prewarm ? std::max(lifetime.x, lifetime.y) : seconds);

    bool burstsLeft = false;
    for (const Burst& burst : bursts) {
        // A burst fires in the update whose step passes its time: 0.2 fires as the clock goes from
        // 0.19 to 0.21. The first update must also take a burst at 0, which is not later than
        // `before`.
        if ((first || burst.time > before) && burst.time <= _time) Spawn(burst.count);
        burstsLeft |= burst.time > _time;
    }
    if (deactivateWhenDone && !burstsLeft && _time >= _lastDeath) GetObject().SetActive(false);
}

void ParticleSystem::Emit(int count) {
    Spawn(count * particlesPerEmit);
}

// The list may still hold particles that are over, so its size would be too high.
int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::ranges::count_if(_particles, [this](const Particle& one) { return !IsOver(one); }));
}

void ParticleSystem::EmitSteadily(float seconds) {
    // The fraction is carried over, or a low rate would never yield any: at 20 a second and steps
    // of 0.02, 0.4 is added each time, so the third update spawns one and keeps 0.2.
    _owed += std::max(rate * rateMultiplier, 0.0f) * seconds;
    const int count = FloorToInt(_owed);
    _owed -= static_cast<float>(count);
    Spawn(count, seconds);
}

void ParticleSystem::Spawn(int count, float seconds) {
    if (count <= 0) return;
    // The sweep is needed here too, because drawing, which otherwise does it, is skipped while
    // `color` is clear.
    if (std::ssize(_particles) + count > capacity) {
        std::erase_if(_particles, [this](const Particle& particle) { return IsOver(particle); });
    }

    // In world space a particle is placed once, at birth, and no longer follows the object.
    // Otherwise it stays in the object's space, and drawing applies the transform.
    const Mat4 toSpace = worldSpace ? GetObject().LocalToWorld() : Mat4();
    for (int left = count - 1; left >= 0 && std::ssize(_particles) < capacity; --left) {
        Particle particle = NewParticle(toSpace);
        // Four births over 0.1 seconds lie 0.075, 0.05, 0.025 and 0 seconds back. With `seconds`
        // at 0, all are born now.
        particle.birth = _time - static_cast<double>(seconds) * left / count;
        _lastDeath = std::max(_lastDeath, particle.birth + particle.lifetime);
        if (!IsOver(particle)) _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Mat4& toSpace) {
    const Vec3 outward = PickOutward();
    const Vec3 way = direction == Vec3(0) ? outward : TurnedAboutZ(direction, Pick({-spread, spread}));
    // Places reach from -1 to 1, hence the half: a `shapeSize` of 4 spans -2 to 2. The way is
    // normalized after the transform, so neither the object's scale nor the length of `direction`
    // alters the speed.
    return {.position = toSpace * Vec4(shapeOffset + PickPlace(outward) * shapeSize * 0.5f, 1),
            .velocity = Normalized(Vec3(toSpace * Vec4(way, 0))) * Pick(speed),
            .lifetime = Pick(lifetime),
            .size = Pick(size),
            .angle = spin == Vec2(0) ? 0 : Pick({0, 360}),
            .spin = Pick(spin)};
}

Vec3 ParticleSystem::PickOutward() {
    // An even pick of height and angle covers a sphere evenly, without crowding at the poles.
    const float z = shape == EmitterShape::Ball ? Pick({-1, 1}) : 0;
    return TurnedAboutZ({std::sqrt(1 - z * z), 0, z}, Pick({0, 360}));
}

Vec3 ParticleSystem::PickPlace(Vec3 outward) {
    switch (shape) {
        // The root offsets the smaller area near the middle: a pick of 0.25 lands at half the
        // radius. A ball needs the cube root for its volume.
        case EmitterShape::Disc: return outward * std::sqrt(Pick({0, 1}));
        case EmitterShape::Ring: return outward;
        case EmitterShape::Ball: return outward * std::cbrt(Pick({0, 1}));
        case EmitterShape::Box: return {Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
        case EmitterShape::Point: break;
    }
    return Vec3(0);
}

void ParticleSystem::Advance(Particle& particle) const {
    const auto age = static_cast<float>(_time - particle.birth);
    const float seconds = age - std::exchange(particle.age, age);

    // Gravity and drag are solved exactly, so that one long step ends where many short ones would.
    if (drag < kLeastDrag) {
        particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
        particle.velocity += gravity * seconds;
    } else {
        // Velocity decays toward `terminal`, where drag balances gravity: gravity -10 and drag 2
        // give -5. The position must be moved first, as it needs the velocity from the start of
        // the step.
        const Vec3 terminal = gravity / drag;
        const float kept = std::exp(-drag * seconds);
        particle.position += terminal * seconds + (particle.velocity - terminal) * ((1 - kept) / drag);
        particle.velocity = Lerp(terminal, particle.velocity, kept);
    }

    if (!worldSpace || !feelsForceFields) return;
    Graphics::Get().forceFields.ForEach([&](const ParticleForceField& field) {
        // This pull is not solved exactly, so its step is capped; a particle long undrawn would
        // otherwise be flung away.
        particle.velocity += field.PullAt(particle.position) * std::min(seconds, Clock::kLongestFrame);
    });
}

void ParticleSystem::Draw(DrawList& list) {
    // Sweeping first also keeps out lifetimes of zero, by which `DrawParticle` would divide.
    std::erase_if(_particles, [this](const Particle& particle) { return IsOver(particle); });

    const Mat4 transform = list.Transform();
    // The corners are worked out in world space, so the list must not transform them again.
    list.SetTransform(Mat4());
    for (Particle& particle : _particles) {
        Advance(particle);
        DrawParticle(list, particle, worldSpace ? Mat4() : transform);
    }
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, const Mat4& toWorld) const {
    const View& view = list.GetView();
    const float life = particle.age / particle.lifetime;
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    const Vec3 streak = toWorld * Vec4(particle.velocity * stretch, 0);
    const float fullSize = particle.size * glm::length(toWorld[0]);
    const float wanted = fullSize * sizeOverLife.Evaluate(life);
    if (wanted <= 0 || !view.Sees(center, wanted + glm::length(streak))) return;

    // One that is too thin would flicker, so it keeps a least width and grows fainter instead.
    const float width = std::max(wanted, kThinnest / view.PixelsPerUnit(center));
    // At 100 pixels per unit, a wanted width of 0.005 becomes 0.02 and is faded to a quarter.
    const Color shade = (color * colorOverLife.Evaluate(life)).Faded(wanted / width);

    // Only the part of the streak that lies across the view lengthens the quad; one flying
    // straight at the viewer is not drawn out.
    const Vec2 seenStreak(glm::dot(streak, view.right), glm::dot(streak, view.up));
    const float degrees = stretch > 0 ? AngleOf(seenStreak) : particle.angle + particle.spin * particle.age;
    const Vec3 way = TurnedAboutZ({0.5f, 0, 0}, degrees);
    const Vec3 along = (view.right * way.x + view.up * way.y) * (width + glm::length(seenStreak));
    const Vec3 across = (view.up * way.x - view.right * way.y) * width;

    // The region is asked for at full size, so the request does not vary with `sizeOverLife`.
    const TextureRegion region = sprite ? list.RegionOf(*sprite, Vec2(fullSize), center) : Atlas::Get().Speck();
    list.AddQuad({Vertex{center - along - across, shade, {0, 0}}, Vertex{center + along - across, shade, {1, 0}},
                  Vertex{center + along + across, shade, {1, 1}}, Vertex{center - along + across, shade, {0, 1}}},
                 region);
}

void ParticleForceField::Describe(Schema<ParticleForceField>& schema) {
    schema.Field("gravity", &ParticleForceField::gravity).Field("range", &ParticleForceField::range);
}

Vec3 ParticleForceField::PullAt(Vec3 point) const {
    const Vec3 toCenter = GetObject().WorldPosition() - point;
    const float distance = glm::length(toCenter);
    // The pull falls off evenly: gravity 10 and range 3 give 5 at a distance of 1.5. A range of 0
    // never reaches the division.
    return distance < range ? Normalized(toCenter) * gravity * (1 - distance / range) : Vec3(0);
}

void ParticleForceField::OnEnable() {
    Graphics::Get().forceFields.Add(*this);
}

void ParticleForceField::OnDisable() {
    Graphics::Get().forceFields.Remove(*this);
}

}  // namespace engine
