#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/story/compiled_story.h"

namespace Quorvel {

/// One satellite in the observer's sky. It calls out every few seconds, and waits only so many communications.
class Satellite : public Component {
public:
    /// The radius of the sphere, about the origin, on which they all stand.
    static constexpr float OrbitHeight = 100;

    static void Describe(Schema<Satellite>& schema);

    /// Moves it onto the sphere in the direction in which it stands, and turns its model to the main camera.
    void PutOnOrbit();

    /// Takes one of its rounds. With the last it is gone for good.
    void HandleTimePass();

    int WaitRoundLeft() const { return _waitRoundLeft; }
    bool Alive() const { return _alive; }

    std::string satelliteId;
    std::string nickname;
    StoryPath storyId;
    int maxWaitRound = 3;
    std::vector<std::string> barkContents;
    Ref<Object> modelRoot;
    Event<std::string> onBark;
    Event<int> onWaitRoundUpdate;  ///< Carries the rounds left.

private:
    void OnEnable() override { StartRoutine(_barkLoop, BarkLoop()); }
    void Start() override;

    Routine BarkLoop();

    int _waitRoundLeft = 0;
    std::size_t _barkCount = 0;
    RoutineHandle _barkLoop;
    bool _alive = true;
};

}  // namespace Quorvel
