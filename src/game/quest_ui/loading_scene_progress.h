#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace Quorvel {

class LoadingSceneManager;

/// The loading bar, on its fill image. A part of it is the real load; the rest jumps from stop to stop at random
/// moments, which gives the player the time to read the card.
class LoadingSceneProgress : public Component {
public:
    static void Describe(Schema<LoadingSceneProgress>& schema);

    /// Tells the manager once `time` seconds have passed and the next scene is ready. Ignored while the bar runs.
    void StartLoading(float time);

    Ref<LoadingSceneManager> sceneManager;
    float realLoadingRatio = 0.3f;  ///< How much of the bar is honest; the rest is for show.
    float fakeLoadMaxFill = 0.85f;  ///< Scales the other share.
    std::vector<float> loadStopPoints{0.1f, 0.3f, 0.5f};

private:
    void Awake() override { _image = Get<Image>(); }
    void Update() override;

    void DrawStops();
    Routine PlayLoading(float eta);

    Ref<Image> _image;
    bool _loading = false;
    float _fakeLoadingProgress = 0;
    std::vector<float> _loadStopPoints;
    std::vector<float> _loadWaitTimeSplits;  ///< When each stop is reached, in fractions of the whole time.
};

}  // namespace Quorvel
