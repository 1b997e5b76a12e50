#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// Makes the image, the text or the canvas group on its object flicker a few times, like a failing tube.
class UIFlicker : public Behaviour {
public:
    static void Describe(Schema<UIFlicker>& schema);

    /// Starts a run of `flickTimes` flicks. A running one gets that many flicks left, unless it has more.
    void Flick();

    /// Ends the run at once, in the resting colours.
    void Stop() { Stop(false); }
    void Stop(bool invokeEndEvent);

    /// The flick colours become the resting ones, and the other way round.
    void SwapColor();

    float flickInterval = 80;  ///< Milliseconds: half of them in the flick colours, half at rest.
    int flickTimes = 3;
    bool flickOnEnable = false;

    bool flickImage = true;
    Color imageFlickColor = kBlack;
    bool flickText = false;
    Color textFlickColor = kBlack;
    bool flickCanvasGroup = false;
    float canvasFlickAlpha = 0;

    bool playSound = false;
    SoundName flickToSound;
    SoundName flickBackSound;
    float soundPitch = 1;
    float soundVolume = 1;

    bool invokeEvent = false;  ///< Only the start event needs it.
    bool invokeFlickStartOnce = false;
    Event<> onFlickStart;
    bool invokeFlickEndOnce = false;
    Event<> onFlickEnd;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Routine PlayFlick();
    void TryInvokeFlickEnd();
    void CaptureTargetsState();
    void ResetTargetsState() const { SetTargetsState(_imageColor, _textColor, _canvasAlpha); }
    void SetTargetsState(Color imageColor, Color textColor, float canvasAlpha) const;
    void PlaySound(const SoundName& sound) const;

    // Each is empty unless it is to flicker.
    Ref<Image> _image;
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;

    Color _imageColor;
    Color _textColor;
    float _canvasAlpha = 1;
    int _flickTimesLeft = 0;
    RoutineHandle _flickRoutine;
    bool _invokedStartEvent = false;
    bool _invokedEndEvent = false;
};

}  // namespace Quorvel
