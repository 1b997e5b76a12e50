/*
 * Shows a line of speech with its speaker's name in front, and fades it out on Hide. Speakers must
 * be registered before a line names them. _show keeps the start and stop sounds to one each per
 * appearance, however many lines follow one another.
 */
#include "game/quest_ui/qv_talkie_caption.h"

namespace Quorvel {

void QVTalkieCaption::Describe(Schema<QVTalkieCaption>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("text", &QVTalkieCaption::text)
        .Field("tweenTime", &QVTalkieCaption::tweenTime)
        .Field("tweenType", &QVTalkieCaption::tweenType)
        .Field("startSound", &QVTalkieCaption::startSound)
        .Field("stopSound", &QVTalkieCaption::stopSound);
}

void QVTalkieCaption::RegisterSpeaker(std::string_view id, std::string_view displayName) {
    if (!_speakerDict.emplace(id, displayName).second) throw Error("a second speaker \"{}\"", id);
}

void QVTalkieCaption::Show(std::string_view content, std::string_view speaker) {
    // The name is looked up before anything changes, so an unknown speaker throws with the old
    // caption still in place.
    text->SetText(fmt::format("{}{}", DisplayNameOf(speaker), content));
    if (!_show) Audio::Get().Play(this, startSound);
    _show = true;
    // A fade from an earlier Hide may still be running, and would take the new line away.
    _fade.Cancel();
    _canvasGroup->alpha = 1;
}

void QVTalkieCaption::Hide() {
    if (!_show) return;
    _show = false;
    Audio::Get().Play(this, stopSound);
    _fade = TweenAlpha(_canvasGroup, 0, tweenTime).Ease(tweenType);
}

void QVTalkieCaption::Awake() {
    Instance = this;
    _canvasGroup = Get<CanvasGroup>();
}

std::string_view QVTalkieCaption::DisplayNameOf(std::string_view speaker) const {
    if (speaker.empty()) return {};
    const auto found = _speakerDict.find(speaker);
    if (found == _speakerDict.end()) throw Error("there is no speaker \"{}\"", speaker);
    // The view points into the map's own string, which stays put when more speakers are
    // registered.
    return found->second;
}

}  // namespace Quorvel
