#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "drive/options.h"
#include "drive/recording.h"
#include "drive/stats.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/host/temporary_directory.h"
#include "engine/host/window.h"

namespace drive {

/// The real game, on a virtual clock and with no display. Time passes only when it is told to.
class Session {
public:
    /// A player takes in the screen about this often. Looking in every frame would cost more than the frames do.
    static constexpr float kGlance = 0.1f;

    explicit Session(Options options);

    /// Starts the game, on the data that an earlier run has left.
    void Start();

    /// Ends the game as closing its window does.
    void Quit();

    /// Ends the game with no chance to save.
    void Crash() { _engine.reset(); }

    /// Writes the statistics and the recording. The game must have ended.
    void Finish();

    bool IsRunning() const { return _engine.has_value(); }

    /// Runs one frame, unless the game has ended.
    void Step();

    /// Runs the whole number of frames that is nearest to this time, and at least one.
    void Wait(float seconds);

    /// Asks `done` now and after each interval. False if it has not held within the time, or by the game's end.
    bool WaitUntil(const std::function<bool()>& done, float seconds, float interval = kGlance);

    /// Breaks `play` off once it has taken that long, and lifts its fingers.
    void RunFor(float seconds, const std::function<void()>& play);

    /// Seconds since the session began.
    double Now() const { return static_cast<double>(_frames) / _options.framesPerSecond; }

    void SaveShot(const std::filesystem::path& file);

    const std::filesystem::path& DataDirectory() const { return _options.dataDirectory; }

    /// Between a script's positions, which count from the top, and the engine's, which count from the bottom.
    Vec2 Flip(Vec2 point) const { return {point.x, _options.size.y - point.y}; }

    /// Whether the game ends when it asks to.
    bool mayQuit = true;

    /// The player's own chance, apart from the game's.
    RandomStream whims;

private:
    void OpenWindow();
    DateTime WallClock() const;

    Options _options;
    std::optional<TemporaryDirectory> _temporaryData;
    std::optional<Stats> _stats;
    std::optional<Recording> _recording;
    std::unique_ptr<Window> _window;  ///< Opened when something is first drawn.
    std::optional<Engine> _engine;
    std::int64_t _frames = 0;
    std::optional<double> _deadline;  ///< Of the `RunFor` that is under way.
    int _runs = 0;
};

}  // namespace drive
