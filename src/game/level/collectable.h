#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Something that the craft can pick up once. Its object needs a trigger and the tag "Collectable".
class Collectable : public Behaviour {
public:
    static void Describe(Schema<Collectable>& schema);

    virtual void Collect();

    Event<> onCollect;

protected:
    bool Collected() const { return _collected; }

private:
    bool _collected = false;
};

/// A bobbing grain of stardust, worth a point and a nudge along its trail.
class CollectableStardust : public Collectable {
public:
    static void Describe(Schema<CollectableStardust>& schema);

    void Collect() override;

    Vec2 pushDirection;
    float pushStrength = 0;
    float floatSpeed = 0.35f;  ///< Radians a second.
    float floatOffset = 0;
    float floatScaleDelta = 0.15f;

private:
    void Start() override { _startScale = GetObject().scale; }
    void Update() override;

    Vec2 PushFor(Vec2 velocity, float maxSpeed) const;

    Vec3 _startScale;
};

}  // namespace Quorvel
