#pragma once

#include <deque>

#include "engine/input/input.h"
#include "game/game_test.h"
#include "game/level/qv_player_controller.h"
#include "game/level/qv_player_life.h"
#include "game/save/statistics_store.h"

namespace Quorvel {

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

inline auto IsAt(float x, float y, float tolerance = 0.001f) {
    return IsNear(x, y, tolerance);
}

/// A bare craft at the origin with the level systems around it, in which each test loads the level that it needs.
class LevelTest : public GameTest {
protected:
    void SetUp() override;

    /// Loads and starts the objects. They may use the prefab "prefabs/bare_checkpoint".
    void LoadLevel(std::string_view yaml);

    /// Each of these frames is one physics step.
    void RunSteps(int count) { RunFrames(count, Clock::kFixedStep); }
    void HoldStick(Vec2 value);

    /// Places the craft, and lets it touch what is there.
    void Visit(Vec2 position);

    /// Counts how often the event is raised from now on.
    template <class... Argument>
    const int& Count(Event<Argument...>& event) {
        int& count = _counts.emplace_back();
        event.Add(craft.Get(), [&count](const Argument&...) { ++count; });
        return count;
    }

    Vec2 CraftPosition() const { return craft->Get<Rigidbody2D>()->Position(); }
    bool HasInput() const { return craft->Get<MoveInput>()->IsEnabled(); }
    static const GameStatisticsData& Statistics() { return StatisticsStore::Instance->Counters(); }

    Ref<QVPlayerController> craft;
    Ref<QVPlayerLife> life;

private:
    std::deque<int> _counts;
};

}  // namespace Quorvel
