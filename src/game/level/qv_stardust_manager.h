#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// The stardust gathered in this level. While it is enabled, the story can spend from it and give to it.
class QVStardustManager : public Component {
public:
    static inline Ref<QVStardustManager> Instance;

    static void Describe(Schema<QVStardustManager>& schema);

    /// What is left to spend or to bank.
    int Points() const { return _points; }

    /// All that was gained, whatever was spent or went over the cap.
    int TotalPoints() const { return _totalPoints; }

    void Add(int amount);
    void HandleCollect() { Add(1); }

    /// Takes nothing unless there is enough.
    bool TryConsume(int count);
    int ConsumeAll() { return std::exchange(_points, 0); }

    int maxPoints = 9999;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override { StartRoutine(_lending, LendToStory()); }
    void OnDisable() override;

    Routine LendToStory();

    int _points = 0;
    int _totalPoints = 0;
    RoutineHandle _lending;
};

}  // namespace Quorvel
