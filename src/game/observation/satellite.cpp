/*
 * Keeps a satellite on its sphere and runs two things side by side: a loop of barks, and a
 * countdown of rounds that ends the loop through _alive.
 */
#include "game/observation/satellite.h"

#include "engine/render/camera.h"
#include "game/observation/satellite_manager.h"

namespace Quorvel {
namespace {

constexpr float kBarkInterval = 3;

}  // namespace

void Satellite::Describe(Schema<Satellite>& schema) {
    schema.Field("satelliteId", &Satellite::satelliteId)
        .Field("nickname", &Satellite::nickname)
        .Required("storyId", &Satellite::storyId)
        .Field("maxWaitRound", &Satellite::maxWaitRound)
        .Field("barkContents", &Satellite::barkContents)
        .Field("modelRoot", &Satellite::modelRoot)
        .Event("onBark", &Satellite::onBark)
        .Event("onWaitRoundUpdate", &Satellite::onWaitRoundUpdate);
}

void Satellite::Start() {
    PutOnOrbit();
    _waitRoundLeft = maxWaitRound;
    SatelliteManager::Instance->Register(this);
}

void Satellite::PutOnOrbit() {
    // Only the direction counts, so the object must not stand at the origin.
    GetObject().SetWorldPosition(Normalized(GetObject().WorldPosition()) * OrbitHeight);
    modelRoot->LookAt(Camera::Main()->GetObject().WorldPosition());
}

void Satellite::HandleTimePass() {
    if (!_alive) return;
    // From 3 rounds the listeners get 2, 1 and 0, and at 0 Alive() is still true for them.
    onWaitRoundUpdate.Raise(--_waitRoundLeft);
    if (_waitRoundLeft > 0) return;

    _alive = false;
    modelRoot->SetActive(false);
}

Routine Satellite::BarkLoop() {
    while (_alive && !barkContents.empty()) {
        // _barkCount outlives the loop, so a restart goes on with the next line.
        onBark.Raise(barkContents[_barkCount++ % barkContents.size()]);
        co_await Seconds(kBarkInterval);
    }
}

}  // namespace Quorvel
