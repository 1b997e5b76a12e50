#pragma once

#include "engine/core/application.h"
#include "game/prelude.h"

namespace Quorvel {

/// The root of the persistent scene. Whatever must outlive a scene change lives below it.
class EternalManager : public Component {
public:
    static inline Ref<EternalManager> Instance;
    static inline PerRun<bool> Initialized{false};

private:
    void Awake() override;
};

}  // namespace Quorvel
