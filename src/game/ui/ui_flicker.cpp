/*
 * Switches the chosen targets between flick and resting values in a timed routine. `Flick` sets
 * the count of flicks left and starts the routine, or tops up the count of a running one; the
 * routine counts it down, and `Stop` cuts it short and puts the resting values back. Those values
 * are read from the targets at wake and again as a run begins, so that there is a state to return
 * to.
 */
#include "game/ui/ui_flicker.h"

namespace Quorvel {

void UIFlicker::Describe(Schema<UIFlicker>& schema) {
    schema.Field("flickInterval", &UIFlicker::flickInterval)
        .Field("flickTimes", &UIFlicker::flickTimes)
        .Field("flickOnEnable", &UIFlicker::flickOnEnable)
        .Field("flickImage", &UIFlicker::flickImage)
        .Field("imageFlickColor", &UIFlicker::imageFlickColor)
        .Field("flickText", &UIFlicker::flickText)
        .Field("textFlickColor", &UIFlicker::textFlickColor)
        .Field("flickCanvasGroup", &UIFlicker::flickCanvasGroup)
        .Field("canvasFlickAlpha", &UIFlicker::canvasFlickAlpha)
        .Field("playSound", &UIFlicker::playSound)
        .Field("flickToSound", &UIFlicker::flickToSound)
        .Field("flickBackSound", &UIFlicker::flickBackSound)
        .Field("soundPitch", &UIFlicker::soundPitch)
        .Field("soundVolume", &UIFlicker::soundVolume)
        .Field("invokeEvent", &UIFlicker::invokeEvent)
        .Field("invokeFlickStartOnce", &UIFlicker::invokeFlickStartOnce)
        .Event("onFlickStart", &UIFlicker::onFlickStart)
        .Field("invokeFlickEndOnce", &UIFlicker::invokeFlickEndOnce)
        .Event("onFlickEnd", &UIFlicker::onFlickEnd)
        .Operation("Flick", &UIFlicker::Flick)
        .Operation("Stop", Overload<>(&UIFlicker::Stop))
        .Operation("Stop", Overload<bool>(&UIFlicker::Stop))
        .Operation("SwapColor", &UIFlicker::SwapColor);
}

void UIFlicker::Flick() {
    if (_flickRoutine.IsRunning()) {
        // With `flickTimes` at 3, a call during the last flick finds 1 left and raises it to 3;
        // that flick then takes one off, so two more follow.
        _flickTimesLeft = std::max(_flickTimesLeft, flickTimes);
        return;
    }
    _flickTimesLeft = flickTimes;
    StartRoutine(_flickRoutine, PlayFlick());

    if (!invokeEvent || (invokeFlickStartOnce && _invokedStartEvent)) return;
    _invokedStartEvent = true;
    onFlickStart.Raise();
}

void UIFlicker::Stop(bool invokeEndEvent) {
    _flickTimesLeft = 0;
    _flickRoutine.Stop();
    ResetTargetsState();
    if (invokeEndEvent) TryInvokeFlickEnd();
}

void UIFlicker::SwapColor() {
    // A running routine reads the flick values afresh on each pass, so a swap in mid-run shows
    // from the next flick on.
    if (_image) std::swap(imageFlickColor, _imageColor);
    if (_text) std::swap(textFlickColor, _textColor);
    if (_canvasGroup) std::swap(canvasFlickAlpha, _canvasAlpha);
    ResetTargetsState();
}

void UIFlicker::Awake() {
    if (flickImage) _image = Get<Image>();
    if (flickText) _text = Get<Text>();
    if (flickCanvasGroup) _canvasGroup = Get<CanvasGroup>();
    CaptureTargetsState();
}

void UIFlicker::OnEnable() {
    if (flickOnEnable) Flick();
}

Routine UIFlicker::PlayFlick() {
    // Half a flick in seconds: 80 ms gives 80 / 2 / 1000 = 0.04, so three flicks last about 0.24
    // s.
    const float halfInterval = flickInterval / 2 / 1000;
    // The targets may have been recoloured since the last run, so what they show now becomes the
    // state to return to.
    CaptureTargetsState();

    while (_flickTimesLeft != 0) {
        SetTargetsState(imageFlickColor, textFlickColor, canvasFlickAlpha);
        PlaySound(flickToSound);
        co_await Seconds(halfInterval);

        ResetTargetsState();
        PlaySound(flickBackSound);
        co_await Seconds(halfInterval);

        // A negative count flickers until it is stopped.
        if (_flickTimesLeft > 0) --_flickTimesLeft;
    }

    // The run is over before its end is told, so that a listener can start the next.
    _flickRoutine = {};
    TryInvokeFlickEnd();
}

void UIFlicker::TryInvokeFlickEnd() {
    if (invokeFlickEndOnce && _invokedEndEvent) return;
    // Set before the event is raised, so that a listener that ends another run from inside it does
    // not raise a once-only event twice.
    _invokedEndEvent = true;
    onFlickEnd.Raise();
}

void UIFlicker::CaptureTargetsState() {
    if (_image) _imageColor = _image->color;
    if (_text) _textColor = _text->color;
    if (_canvasGroup) _canvasAlpha = _canvasGroup->alpha;
}

void UIFlicker::SetTargetsState(Color imageColor, Color textColor, float canvasAlpha) const {
    if (_image) _image->color = imageColor;
    if (_text) _text->color = textColor;
    if (_canvasGroup) _canvasGroup->alpha = canvasAlpha;
}

void UIFlicker::PlaySound(const SoundName& sound) const {
    if (playSound) Audio::Get().Play(this, sound, soundVolume, soundPitch);
}

}  // namespace Quorvel
