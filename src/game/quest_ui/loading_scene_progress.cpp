/*
 * Runs a loading bar that mixes real progress with staged jumps. StartLoading draws the stops and
 * their moments, and then PlayLoading advances the staged part while Update blends it with the
 * manager's progress each frame. The _loading flag joins them: it bars a second start and lets
 * Update draw.
 */
#include "game/quest_ui/loading_scene_progress.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/director/loading_scene_manager.h"

namespace Quorvel {
namespace {

/// All stops fall within this share of the time.
constexpr float kStopWindow = 0.5f;
constexpr float kLoadedEnough = 0.9f;

}  // namespace

void LoadingSceneProgress::Describe(Schema<LoadingSceneProgress>& schema) {
    schema.Needs<Image>()
        .Field("sceneManager", &LoadingSceneProgress::sceneManager)
        .Field("realLoadingRatio", &LoadingSceneProgress::realLoadingRatio)
        .Field("fakeLoadMaxFill", &LoadingSceneProgress::fakeLoadMaxFill)
        .Field("loadStopPoints", &LoadingSceneProgress::loadStopPoints);
}

void LoadingSceneProgress::StartLoading(float time) {
    if (_loading) return;
    // The draw comes before the flag is set, so an empty stop list throws without marking the bar
    // as running.
    DrawStops();
    _loading = true;
    StartRoutine(PlayLoading(time));
}

void LoadingSceneProgress::DrawStops() {
    if (loadStopPoints.empty()) throw Error("the loading bar needs at least one stop");
    Random& random = Random::Get();

    _loadStopPoints = loadStopPoints;
    // One extra stop makes each run differ. With the default stops, a draw of 0.2 gives 0.1, 0.2,
    // 0.3 and 0.5 after sorting.
    _loadStopPoints.push_back(random.Range(0, loadStopPoints.back()));
    std::ranges::sort(_loadStopPoints);

    // Three authored stops give 0.5 / 3, about 0.17, so the moments fall between 0.17 and 0.67 of
    // the time. Sorting then pairs earlier moments with lower stops.
    const float earliest = kStopWindow / static_cast<float>(loadStopPoints.size());
    _loadWaitTimeSplits.resize(_loadStopPoints.size());
    for (float& split : _loadWaitTimeSplits) split = random.Range(earliest, earliest + kStopWindow);
    std::ranges::sort(_loadWaitTimeSplits);
}

Routine LoadingSceneProgress::PlayLoading(float eta) {
    // Each wait is measured from the start, so that the rounding to frames does not add up.
    const double start = Clock::Get().Now();
    const auto until = [=](float split) {
        return Seconds(split * eta - static_cast<float>(Clock::Get().Now() - start));
    };

    float previousStop = 0;
    for (std::size_t i = 0; i < _loadStopPoints.size(); ++i) {
        co_await until(_loadWaitTimeSplits[i]);
        _fakeLoadingProgress += _loadStopPoints[i] - previousStop;
        previousStop = _loadStopPoints[i];
    }
    co_await until(1);

    const auto loaded = [this] { return sceneManager->LoadProgress() >= kLoadedEnough; };
    // The full time has passed here, but a slow load can still hold the bar back.
    co_await Until(loaded);
    sceneManager->HandleLoadComplete();
    _loading = false;
    _image->fillAmount = 1;
}

void LoadingSceneProgress::Update() {
    if (!_loading) return;
    // With the defaults, staged progress of 0.5 and a real load of 0.9 give 0.425 * 0.7 + 0.9 *
    // 0.3, about 0.57. The rest is filled in one jump at the end.
    _image->fillAmount = Lerp(fakeLoadMaxFill * _fakeLoadingProgress, sceneManager->LoadProgress(), realLoadingRatio);
}

}  // namespace Quorvel
