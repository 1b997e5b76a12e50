#pragma once

#include "engine/ui/graphic.h"
#include "game/prelude.h"

namespace Quorvel {

class NovelClickTips;
class NovelContentList;

/// A dot in a ring that trembles like a voice while a line is typed, and breathes while the novel waits. When the wait
/// grows long it brings up the hint.
class NovelResponseDot : public Behaviour {
public:
    static void Describe(Schema<NovelResponseDot>& schema);

    /// Sends out the impact ring, and asks for a choice after a while.
    void HandleNewChoices();
    void ClearDelayTips() { _delayShowTips.Stop(); }

    Ref<NovelContentList> contentList;
    Ref<NovelClickTips> clickTips;
    Ref<Object> dot;
    Ref<Object> ring;
    Ref<Graphic> impact;
    float speakSpeed = 5;
    float speakScaleDelta = 0.2f;
    float speakRingOffset = 0.05f;
    float breatheSpeed = 4;  ///< Radians a second.
    float breatheScaleDelta = 0.15f;
    float impactTime = 0.6f;
    float tipsDelayShowTime = 2;

private:
    void Start() override;
    void Update() override;

    Routine ShowTipsLater(bool chooseMode);

    float _speakAmp = 0;  ///< 0 is breathing, and 1 speaking.
    Vec3 _dotScale;
    Vec3 _ringScale;
    RoutineHandle _delayShowTips;
    bool _cacheTyping = false;
};

}  // namespace Quorvel
