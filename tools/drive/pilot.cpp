/*
 * Turns the places on a script line into a list of points and steers the craft through them with
 * one finger on the stick. The constructor waits for control and then fills `_route`. Arrive and
 * RunInto both call Fly and read its result in opposite ways: what is success for one is a failure
 * for the other. Fly asks Steer for a deflection on each pass, and Steer advances `_next`, which
 * ends the loop.
 */
#include "drive/pilot.h"

#include "drive/finger.h"
#include "drive/target.h"
#include "engine/camera/smooth_path.h"
#include "engine/render/tile_map.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "game/director/qv_flow_manager.h"
#include "game/level/qv_player_controller.h"
#include "game/level/tags.h"
#include "game/level/virtual_joystick.h"

namespace drive {
namespace {

using Quorvel::QVFlowManager;
using Quorvel::QVPlayerController;
using Quorvel::VirtualJoystick;

constexpr float kPatience = 30;
constexpr float kHeldUpSeconds = 3;
constexpr float kLeastProgress = 0.05f;

// In world units.
constexpr float kPathSpacing = 0.5f;
constexpr float kTurningDistance = 0.9f;
constexpr float kBrakingDistance = 1.6f;
constexpr float kArrivalDistance = 0.2f;

/// Where a finger can take hold of the stick. None while that would not move the craft.
std::optional<Vec2> StickPoint() {
    if (!QVFlowManager::Instance || !QVFlowManager::Instance->TransitionInComplete()) return std::nullopt;
    if (!QVPlayerController::Instance->Get<MoveInput>()->IsEnabled()) return std::nullopt;
    return PressPoint(VirtualJoystick::Current->inputAreaRect->GetObject());
}

// A missing controller counts as taken, so Fly's loop ends before Steer reads a position that no
// longer exists.
bool IsCraftTaken() {
    return !QVPlayerController::Instance || IsCraftAway() || VirtualJoystick::Current->HideState();
}

/// The pixels from the stick's centre to its full deflection.
float StickReach() {
    const Ref<Rect> area = VirtualJoystick::Current->inputAreaRect->Get<Rect>();
    // Taking the difference of two converted points cancels the area's own place on the screen and
    // leaves the scale.
    return area->LocalToScreen({VirtualJoystick::Current->maxInputRadius, 0}).x - area->LocalToScreen({0, 0}).x;
}

Ref<Object> TakeObject(Words& words) {
    if (!words.AcceptPrefix('@')) throw Error("expected a place: X Y, @Object or along @Path");
    const std::string path = words.Text("an object's path");
    const std::vector<Ref<Object>> found = FindObjects(path);
    // No match and several matches are both errors, so a route never hangs on the order of the
    // search.
    if (found.size() != 1) throw Error("expected one object @{}, and there are {}", path, found.size());
    return found.front();
}

bool Covers(const TileMap& map, Vec2 place) {
    // With cells 0.5 wide, a local x of 1.3 gives 2.6 and so cell 2. Flooring puts -0.4 in cell
    // -1, where a cast would give 0.
    const Vec2 cell = Vec2(glm::inverse(map.GetObject().LocalToWorld()) * Vec4(place, 0, 1)) / map.cellSize;
    return map.IsSolid(FloorToInt(cell.x), FloorToInt(cell.y));
}

}  // namespace

std::optional<Vec2> CraftPosition() {
    if (!QVPlayerController::Instance) return std::nullopt;
    return QVPlayerController::Instance->Get<Rigidbody2D>()->Position();
}

bool IsCraftAway() {
    return QVPlayerController::Instance && QVPlayerController::Instance->PlayerHide();
}

bool IsCloudAt(Vec2 place) {
    bool covered = false;
    for (const auto& scene : World::Get().Scenes()) {
        scene->Walk([&](const Object& object) {
            if (object.tag == Quorvel::kCloudTag && object.IsActive()) covered |= Covers(*object.Get<TileMap>(), place);
        });
    }
    return covered;
}

Pilot::Pilot(Session& session, Words& words) : _session(session) {
    // Objects are looked up after this wait, and their positions are copied into the route. One
    // that moves later is not followed.
    AwaitControl();
    do {
        TakePlace(words);
    } while (!words.IsEmpty());
}

void Pilot::Arrive() {
    // Fly returns false only while `_next` is still inside the route, so the place can be named.
    if (!Fly()) throw Error("the craft was lost on the way to {:.1f} {:.1f}", _route[_next].x, _route[_next].y);
}

void Pilot::RunInto() {
    if (Fly()) throw Error("the craft arrived, and nothing took it");
    AwaitControl();
}

void Pilot::AwaitControl() {
    const auto ready = [this] { return _session.IsRunning() && StickPoint(); };
    if (!_session.WaitUntil(ready, kPatience)) throw Error("waited {} s in vain for the stick", kPatience);
}

void Pilot::TakePlace(Words& words) {
    if (words.NextIsNumber()) {
        _route.push_back(words.Point());
    } else if (words.Accept("along")) {
        const Ref<SmoothPath> path = TakeObject(words)->Get<SmoothPath>();
        for (const Vec3& point : path->PositionsEvery(kPathSpacing)) _route.emplace_back(point);
    } else {
        _route.emplace_back(TakeObject(words)->WorldPosition());
    }
}

bool Pilot::Fly() {
    const Vec2 center = *StickPoint();
    const float reach = StickReach();
    Finger finger(_session);
    finger.Down(center);
    while (!IsCraftTaken() && _next < _route.size()) finger.Move(center + Steer() * reach);
    finger.Up(center);
    // Reaching the last place counts as arrival even if the craft is taken in that same frame.
    return _next == _route.size();
}

Vec2 Pilot::Steer() {
    const Vec2 position = *CraftPosition();
    const Vec2 way = _route[_next] - position;
    const float distance = glm::length(way);
    const bool last = _next + 1 == _route.size();

    // Only a gain of more than 0.05 on the nearest distance so far restarts the clock, so circling
    // or trembling counts as being held up.
    if (distance < _nearest - kLeastProgress) {
        _nearest = distance;
        _lastProgress = _session.Now();
    } else if (_session.Now() > _lastProgress + kHeldUpSeconds) {
        throw Error("the craft is held up at {:.1f} {:.1f}", position.x, position.y);
    }
    if (distance < (last ? kArrivalDistance : kTurningDistance)) {
        ++_next;
        // Any distance now counts as progress, which gives the next place its full 3 seconds.
        _nearest = kFarAway;
    }
    // `way` and `last` still belong to the place just reached. Before the last place the stick
    // eases off: 0.8 units away gives 0.8 / 1.6, half deflection. Other places are passed at full
    // deflection.
    return Normalized(way) * (last ? std::min(distance / kBrakingDistance, 1.0f) : 1);
}

}  // namespace drive
