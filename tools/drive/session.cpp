/*
 * Drives the engine in frames of a fixed length. `_frames` is the one clock: Now, Wait, the
 * deadline and the game's wall clock all derive from it, so the speed of the machine does not
 * matter. Step runs a frame, then handles a wish to quit and the deadline. Start can follow Quit
 * or Crash, and the frame count carries on.
 */
#include "drive/session.h"

#include "app/setup.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr DateTime kFirstEvening = std::chrono::sys_days(2030y / 11 / 3) + 21h;
constexpr int kFingers = 10;

/// Unwinds whatever is playing, up to `RunFor`.
struct TimeIsUp {};

}  // namespace

// `whims` is declared before `_options`, so the seed is read before the options are moved from.
// The complement gives the player other chances than the game's first run.
Session::Session(Options options) : whims(~options.seed), _options(std::move(options)) {
    if (_options.dataDirectory.empty()) _options.dataDirectory = _temporaryData.emplace().Path();
    std::error_code leftToTheGame;
    std::filesystem::create_directories(_options.dataDirectory, leftToTheGame);
    if (_options.contentFolders.empty()) _options.contentFolders = {Quorvel::FindContent()};
    if (!_options.statsFile.empty()) _stats.emplace();
    if (!_options.recordingFile.empty()) _recording.emplace(_options.recordingFile);
    if (_options.render) OpenWindow();
}

void Session::Start() {
    EngineSettings settings;
    settings.environment = {Quorvel::Version(), _options.dataDirectory, [this] { return WallClock(); },
                            [](const std::string& url) {
                                LogInfo("opening {}", url);
                                return false;
                            }};
    settings.contentFolders = _options.contentFolders;
    settings.screenSize = _options.size;
    // With seed 7 the runs get 7, 8, 9, so a restart differs from the run before but the whole
    // session can be repeated.
    settings.seed = _options.seed + _runs++;
    settings.graphics = _window != nullptr;
    if (_recording) settings.audio = AudioOutput::Loopback;
    _engine.emplace(std::move(settings));
    Quorvel::Boot();
}

void Session::Quit() {
    if (_engine) _engine->Shutdown();
    _engine.reset();
}

void Session::Finish() {
    _window.reset();
    if (_recording) _recording->Finish();
    if (_stats) _stats->Write(_options, Now());
}

void Session::Step() {
    if (!IsRunning()) return;

    if (_stats) _stats->BeginFrame();
    _engine->Frame(1.0f / _options.framesPerSecond, _options.render);
    if (_options.render) Graphics::Get().Finish();
    if (_stats) _stats->EndFrame(_options.render ? Graphics::Get().DrawCalls() : 0);
    if (_recording) _recording->Add(Audio::Get().Samples());
    ++_frames;

    // The wish must be cancelled before it is asked about, or the game would end regardless.
    // Statistics and sound are taken above, while the engine still exists.
    if (!mayQuit) Application::Get().CancelQuit();
    if (Application::Get().QuitRequested()) Quit();
    // TimeIsUp is no `std::exception`, so handlers for failures let it pass.
    if (_deadline && Now() >= *_deadline) throw TimeIsUp();
}

void Session::Wait(float seconds) {
    // At 60 frames per second 0.1 s is 6 frames. The minimum of one keeps a polling loop moving
    // even for 0 s.
    const std::int64_t end = _frames + std::max(1LL, std::llround(seconds * _options.framesPerSecond));
    while (IsRunning() && _frames < end) Step();
}

bool Session::WaitUntil(const std::function<bool()>& done, float seconds, float interval) {
    // `done` is asked before the time is checked, so a condition that comes true in the last
    // interval still counts.
    for (const double end = Now() + seconds; !done(); Wait(interval)) {
        if (!IsRunning() || Now() + Clock::kTolerance >= end) return false;
    }
    return true;
}

void Session::RunFor(float seconds, const std::function<void()>& play) {
    if (_deadline) throw Error("a time limit is running already");
    _deadline = Now() + seconds;
    try {
        play();
    } catch (TimeIsUp) {
        for (int id = 0; IsRunning() && id < kFingers; ++id) Input::Get().PointerCancel(id);
    }
    _deadline.reset();
}

void Session::SaveShot(const std::filesystem::path& file) {
    if (!_window) {
        OpenWindow();
        // The engine was started without graphics, so a window opened this late has to be attached
        // by hand.
        Graphics::Get().AttachContext();
    }
    _engine->Draw();
    Graphics::Get().ReadPixels().SavePng(file);
}

void Session::OpenWindow() {
    _window.reset(new Window(Window::Offscreen(_options.size)));
}

DateTime Session::WallClock() const {
    // The division drops the fraction: frame 119 at 60 per second is still second 1.
    return kFirstEvening + std::chrono::seconds(_frames / _options.framesPerSecond);
}

}  // namespace drive
