/*
 * Measures the time, allocations and draw calls of frames and reports them by scene. BeginFrame
 * notes the loaded scenes and the starting values, EndFrame charges the whole frame to each of
 * those scenes, and Write reduces the lists to percentiles.
 */
#include "drive/stats.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "drive/allocations.h"
#include "drive/layer_cost.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using std::chrono::steady_clock;

/// The least value that this share of all values does not exceed.
template <class T>
T Percentile(std::vector<T>& values, double share) {
    // Of 10 values, a share of 0.95 gives ceil(9.5) - 1, index 9, and 0.5 gives index 4. There
    // must be at least one value.
    const auto place = values.begin() + (std::lround(std::ceil(values.size() * share)) - 1);
    // This reorders the caller's values, but does not sort them fully.
    std::ranges::nth_element(values, place);
    return *place;
}

/// Not from `getrusage`, which also counts the peak of the process that started this one.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw Error("cannot read the peak of memory");
}

}  // namespace

void Stats::BeginFrame() {
    _loaded.clear();
    for (const auto& scene : World::Get().Scenes()) {
        // Pointers into a `std::map` stay valid when other scenes are added.
        if (!Scenes::Get().IsKept(*scene)) _loaded.push_back(&_scenes[scene->Name()]);
    }
    _allocationsBefore = AllocationCount();
    // The clock is read last here and first in EndFrame, to keep the bookkeeping out of the time.
    _frameStart = steady_clock::now();
}

void Stats::EndFrame(int drawCalls) {
    const std::chrono::duration<float, std::milli> time = steady_clock::now() - _frameStart;
    // Counted before the lists below grow, as that may allocate too.
    const int allocations = AllocationCount() - _allocationsBefore;
    for (Scene* scene : _loaded) {
        scene->milliseconds.push_back(time.count());
        scene->allocations.push_back(allocations);
        scene->mostDrawCalls = std::max(scene->mostDrawCalls, drawCalls);
    }
}

void Stats::Write(const Options& options, double gameSeconds) {
    nlohmann::ordered_json report;
    report["game_seconds"] = gameSeconds;
    report["wall_seconds"] = std::chrono::duration<double>(steady_clock::now() - _start).count();
    // Read before the layers are measured, so that their memory cannot raise the peak.
    report["peak_rss_mb"] = PeakResidentMegabytes();
    report["layer_ms"] = MeasureLayerCost(options.size);
    report["scenes"] = nlohmann::ordered_json::object();
    for (auto& [name, scene] : _scenes) {
        report["scenes"][name] = {{"frames", scene.milliseconds.size()},
                                  {"frame_ms_p95", Percentile(scene.milliseconds, 0.95)},
                                  {"frame_ms_max", Percentile(scene.milliseconds, 1)},
                                  {"draw_calls_max", scene.mostDrawCalls},
                                  {"allocations_p50", Percentile(scene.allocations, 0.5)}};
    }
    // `std::endl` flushes, so a failed write shows in the stream's state here.
    if (!(std::ofstream(options.statsFile) << report.dump(2) << std::endl)) {
        throw Error("cannot write {}", options.statsFile.string());
    }
}

}  // namespace drive
