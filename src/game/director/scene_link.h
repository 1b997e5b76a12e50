#pragma once

#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace Quorvel {

/// Lets an event leave for another scene, where that takes neither a hook nor a save. The caller fades out first.
class SceneLink : public Component {
public:
    static void Describe(Schema<SceneLink>& schema) { schema.Operation("Load", &SceneLink::Load); }

    void Load(const SceneName& scene) const { Scenes::Get().Load(this, scene.name); }
};

}  // namespace Quorvel
