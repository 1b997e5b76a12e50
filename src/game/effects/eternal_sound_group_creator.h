#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace Quorvel {

/// Has the `SoundGroupCreator` on its object make its groups soon after one of the listed scenes has loaded.
class EternalSoundGroupCreator : public Behaviour {
public:
    static void Describe(Schema<EternalSoundGroupCreator>& schema);

    std::vector<std::string> createSceneList;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleSceneLoaded(const std::string& scene);
    Routine CreateGroupsSoon();
};

}  // namespace Quorvel
