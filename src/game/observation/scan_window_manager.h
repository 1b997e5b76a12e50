#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Tells the observation view that a round has passed.
class ScanWindowManager : public Component {
public:
    static inline Ref<ScanWindowManager> Instance;

    static void Describe(Schema<ScanWindowManager>& schema) {
        schema.Event("onTimePass", &ScanWindowManager::onTimePass);
    }

    void MakeTimePass() { onTimePass.Raise(); }

    Event<> onTimePass;

private:
    void Awake() override { Instance = this; }
};

}  // namespace Quorvel
