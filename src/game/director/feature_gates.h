#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace Quorvel {

/// Lets a scene file ask whether a feature has been unlocked.
class GameFeatureChecker : public Component {
public:
    static void Describe(Schema<GameFeatureChecker>& schema);

    void Check();

    std::string featureName;
    bool checkOnStart = false;
    Event<> onCheckPass;
    Event<> onCheckFail;

private:
    void Start() override;
};

/// Lets a scene file react at the moment when a feature is unlocked.
class GameFeatureUnlockListener : public Component {
public:
    struct UnlockEvent {
        static void Describe(Schema<UnlockEvent>& schema);

        std::string featureName;
        Event<std::string> onFeatureUnlock;
    };

    static void Describe(Schema<GameFeatureUnlockListener>& schema);

    std::vector<UnlockEvent> events;

private:
    void Awake() override;
    void Start() override;

    UnlockEvent* EventFor(const std::string& feature);
};

}  // namespace Quorvel
