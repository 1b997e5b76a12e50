#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Plays keyframed clips, out of which scenes make their transitions and their end-of-animation calls.
///
///     Animation:
///       playOnEnable: In
///       clips:
///         - name: In
///           tracks:
///             - {Cover: Image.color, keys: [[0, night], [1.2, [night, 0], OutCubic]]}
///           events:
///             - {time: 1.2, call: [{/Flow: QVFlowManager.AllowSceneLoad}]}
///
/// A track drives any field or operation that takes one number, vector or colour.
class Animation : public Component {
public:
    /// Sets its target to the value at a time.
    struct Track {
        std::function<void(float time)> apply;
        float endTime = 0;
    };

    struct Cue {
        static void Describe(Schema<Cue>& schema);

        float time = 0;
        Event<> call;
    };

    /// Lasts until its last key or event.
    struct Clip {
        static void Describe(Schema<Clip>& schema);
        float Length() const;

        std::string name;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Cue> events;
    };

    static void Describe(Schema<Animation>& schema);

    /// Shows the clip's first values at once, and plays it in place of the current one. Throws for an unknown name.
    void Play(std::string_view clipName);

    /// Leaves everything as it is, and raises no further event.
    void Stop();

    bool IsPlaying() const { return _clip != nullptr; }

    std::vector<Clip> clips;
    std::string playOnEnable;
    bool realTime = false;

private:
    void OnEnable() override;
    void Update() override;

    void ApplyTracks(float time) const;

    Clip* _clip = nullptr;
    double _time = 0;
    double _cuedUpTo = 0;
    int _playCount = 0;
};

void Read(const Node& node, Animation::Track& track, const ReadContext& context);

}  // namespace engine
