#pragma once

#include "game/prelude.h"

namespace Quorvel {

/// Makes the camera on its object follow the player's post-processing setting.
class PostProcessingSettingSync : public Component {
public:
    static void Describe(Schema<PostProcessingSettingSync>& schema);

private:
    void Start() override;

    void SetPostProcessing(bool on) const;
};

}  // namespace Quorvel
