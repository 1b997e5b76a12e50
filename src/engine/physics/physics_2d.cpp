/*
 * Runs the Box2D world and works out trigger events on its own. Each step first queues the
 * grounded colliders whose objects have moved, rebuilds all stale ones, simulates, and lets the
 * bodies take over their new positions. It then collects the overlapping pairs in `_found` and
 * compares them with `_announced`, the pairs whose listeners have been told, to decide who enters
 * and who leaves. Rays share the rebuild, so they too meet up-to-date shapes.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/clock.h"
#include "engine/physics/box2d.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// Keeps the closest of the fixtures that a ray meets on the given layers.
class NearestHit final : public b2RayCastCallback {
public:
    explicit NearestHit(LayerMask mask) : _mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Box2D takes -1 to mean that the fixture is to be ignored and the ray goes on unchanged.
        constexpr float kPassThrough = -1;
        const Collider2D& collider = OwnerOf(*fixture);
        if (collider.isTrigger || !_mask.Has(collider.layer)) return kPassThrough;
        hit = RaycastHit2D{FromBox2D(point), FromBox2D(normal)};
        // Clips the ray at this point, so that only closer fixtures count from here on and the
        // last hit stored is the nearest.
        return fraction;
    }

    std::optional<RaycastHit2D> hit;

private:
    LayerMask _mask;
};

/// Calls `visit` with each fixture whose box meets that of `probe`.
template <class Visit>
void ForEachNear(const b2World& world, const b2Fixture& probe, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& callback) : visit(callback) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            // Returning false would end the query at the first fixture.
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, probe.GetAABB(0));
}

bool Touch(const b2Fixture& probe, const b2Fixture& other) {
    // A chain has one child for each of its edges, and any of them may be the one that touches.
    for (int child = 0; child < other.GetShape()->GetChildCount(); ++child) {
        if (b2TestOverlap(probe.GetShape(), 0, other.GetShape(), child, probe.GetBody()->GetTransform(),
                          other.GetBody()->GetTransform())) {
            return true;
        }
    }
    return false;
}

void TellBoth(Collider2D& a, Collider2D& b, void (TriggerListener::*callback)(Collider2D&)) {
    Notify<TriggerListener>(a.GetObject(), [&](TriggerListener& listener) { (listener.*callback)(b); });
    Notify<TriggerListener>(b.GetObject(), [&](TriggerListener& listener) { (listener.*callback)(a); });
}

/// Works out where objects are in the world, a parent only once for a run of its children.
class PoseReader {
public:
    std::pair<Vec2, Quat> Read(const Object& object) {
        if (object.Parent() != _parent) {
            _parent = object.Parent();
            _toWorld = _parent->LocalToWorld();
            _turn = _parent->WorldRotation();
        }
        return {_toWorld * Vec4(object.position, 1), _turn * object.rotation};
    }

private:
    const Object* _parent = nullptr;
    Mat4 _toWorld;
    Quat _turn;
};

}  // namespace

Physics2D::Physics2D() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    _world->SetAllowSleeping(false);
    // A default body is static and sits unturned at the origin, so its space is world space and
    // `LocalToWorld` serves as `localToBody`.
    const b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

// Defined here because destroying the `unique_ptr` needs the complete `b2World`, which the header
// only declares.
Physics2D::~Physics2D() = default;

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const Vec2 end = origin + direction * length;
    // Box2D asserts that a ray has some length.
    if (glm::distance(origin, end) <= kTinyLength) return std::nullopt;

    // Picks up changed shapes at once. An object that has merely moved is noticed by
    // `FollowObjects` in the next step.
    BuildStale();
    NearestHit nearest(mask);
    _world->RayCast(&nearest, ToBox2D(origin), ToBox2D(end));
    return nearest.hit;
}

void Physics2D::Step() {
    FollowObjects();
    BuildStale();
    _world->Step(Clock::kFixedStep, kVelocityIterations, kPositionIterations);
    // Comes before the events, so that listeners read the positions that this step produced.
    _bodies.ForEach([](Rigidbody2D& body) { body.FinishStep(); });

    _found.clear();
    _visitors.ForEach([this](Collider2D& visitor) { FindOverlaps(visitor); });
    DeliverOverlaps();
}

void Physics2D::Interpolate() {
    const float fraction = Clock::Get().FixedStepFraction();
    _bodies.ForEach([fraction](Rigidbody2D& body) { body.ShowAt(fraction); });
}

void Physics2D::Add(Collider2D& collider) {
    const Ref<Rigidbody2D> body = collider.Find<Rigidbody2D>();
    if (!body) {
        _grounded.Add(collider);
    } else if (!body->_kinematic) {
        // Colliders on a kinematic body join neither list: they need not be followed, and can only
        // be found by a visitor.
        _visitors.Add(collider);
    }
}

void Physics2D::Remove(const Collider2D& collider) {
    // Which list the collider joined is not recorded, so it is taken off both.
    _grounded.Remove(collider);
    _visitors.Remove(collider);
}

void Physics2D::FollowObjects() {
    // Made anew for each pass, as the parent's pose it keeps would be out of date by the next.
    PoseReader poses;
    _grounded.ForEach([&poses](Collider2D& collider) {
        const auto [position, turn] = poses.Read(collider.GetObject());
        if (position == collider._builtAt && turn == collider._builtTurn) return;
        collider._builtAt = position;
        collider._builtTurn = turn;
        collider.Invalidate();
    });
}

void Physics2D::BuildStale() {
    for (const Ref<Collider2D>& collider : _stale) {
        if (!collider) continue;
        // Reset even if the collider turns out to be switched off; otherwise `Invalidate` would
        // take it for queued when it is enabled again.
        collider->_stale = false;
        if (!collider->IsRunning()) continue;

        const Ref<Rigidbody2D> body = collider->Find<Rigidbody2D>();
        Mat4 localToBody = collider->GetObject().LocalToWorld();
        // The body supplies the position, while turn and scale must go into the shape, as the body
        // itself does not turn. For an object at (5, 3) with scale 2, the corner (1, 0) becomes
        // (2, 0).
        if (body) localToBody[3] = {0, 0, 0, 1};
        collider->Guard([&] { collider->Build(body ? *body->_body : *_ground, localToBody); });
    }
    _stale.clear();
}

void Physics2D::FindOverlaps(Collider2D& visitor) {
    for (const b2Fixture* probe : visitor._fixtures) {
        ForEachNear(*_world, *probe, [&](b2Fixture& near) {
            Collider2D& other = OwnerOf(near);
            if (near.GetBody() == probe->GetBody() || !(visitor.isTrigger || other.isTrigger)) return;

            const auto isKnown = [this](const Overlap& pair) { return std::ranges::count(_found, pair) > 0; };
            // Two visitors find each other, once from each side, and a collider may have several
            // fixtures. Looking for the pair in both orders leaves one entry.
            if (isKnown({&visitor, &other}) || isKnown({&other, &visitor})) return;
            // The query compares only bounding boxes, so the shapes themselves still have to be
            // tested.
            if (Touch(*probe, near)) _found.push_back({&visitor, &other});
        });
    }
}

void Physics2D::DeliverOverlaps() {
    // A pair found in steps 1 and 2 but not in 3 is announced in 1, passed over in 2 and ended in
    // 3. A collider switched off has no fixtures, so its pairs end the same way.
    std::erase_if(_announced, [this](const Overlap& pair) {
        if (!pair.visitor || !pair.other) return true;
        if (std::ranges::count(_found, pair) > 0) return false;
        TellBoth(*pair.visitor, *pair.other, &TriggerListener::OnTriggerExit);
        return true;
    });

    for (const Overlap& pair : _found) {
        // A listener may have switched off or destroyed a collider that is still waiting for its turn.
        const bool stands = pair.visitor && pair.other && pair.visitor->IsRunning() && pair.other->IsRunning();
        if (!stands || std::ranges::count(_announced, pair) > 0) continue;
        // Recorded before the call, so that if a listener switches a collider off, the next step
        // still delivers the exit.
        _announced.push_back(pair);
        TellBoth(*pair.visitor, *pair.other, &TriggerListener::OnTriggerEnter);
    }
}

}  // namespace engine
