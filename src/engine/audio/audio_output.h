#pragma once

namespace engine {

/// Where the sound goes. The game plays the same in each case.
enum class AudioOutput {
    Silent,    ///< Nowhere: nothing is decoded or mixed.
    Device,    ///< To the sound card, or nowhere when there is none.
    Loopback,  ///< Into memory, a frame at a time.
};

/// Stereo frames a second in the loopback mix.
inline constexpr int kLoopbackRate = 44100;

}  // namespace engine
