/*
 * Forwards the trigger contacts that physics reports for this object to two events that scene data
 * can bind, each carrying the other collider.
 */
#pragma once

#include "engine/physics/collider_2d.h"
#include "game/prelude.h"

namespace Quorvel {

/// Hands the trigger contacts of its object to scene data.
class Collider2DEvent : public Component, public TriggerListener {
public:
    static void Describe(Schema<Collider2DEvent>& schema) {
        schema.Event("onTriggerEnter", &Collider2DEvent::onTriggerEnter)
            .Event("onTriggerExit", &Collider2DEvent::onTriggerExit);
    }

    Event<Ref<Collider2D>> onTriggerEnter;
    Event<Ref<Collider2D>> onTriggerExit;

private:
    // The collider passed on is the one that touched this object, not its own.
    void OnTriggerEnter(Collider2D& other) override { onTriggerEnter.Raise(&other); }
    void OnTriggerExit(Collider2D& other) override { onTriggerExit.Raise(&other); }
};

}  // namespace Quorvel
