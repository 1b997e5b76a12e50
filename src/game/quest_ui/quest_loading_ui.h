#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// Confirms a new target: rings turn while the antenna connects, and give way to a check mark. It plays each time it is
/// enabled, takes every press meanwhile, and then disables itself.
class QuestLoadingUI : public Behaviour {
public:
    static void Describe(Schema<QuestLoadingUI>& schema);

    float loadingTime = 0.7f;     ///< From the start to the check mark.
    float tipsWaitTime = 0.4f;    ///< From there to the fade out.
    float transitionTime = 0.3f;  ///< Of each fade.
    std::vector<Ref<Image>> ringTransforms;
    std::vector<float> ringRotationSpeeds;  ///< Degrees a second, one for each ring.
    Ref<Image> loadingCheckImage;
    Ref<CanvasGroup> ringCanvasGroup;
    float alphaNoiseSpeed = 0.2f;
    SoundName loadingSound;
    Ref<Text> tipsText;
    Ref<CanvasGroup> textCanvasGroup;
    std::string loadingText = "正在连接天线";
    std::string finalText = "成功设置当前目标";
    float loadingTextDotSpeed = 1;  ///< Rounds of dots a second.

private:
    void Awake() override { _canvasGroup = Get<CanvasGroup>(); }
    void OnEnable() override;
    void Update() override;

    Routine Play();
    void ShowConnected();
    void ShowFinalText();

    bool _loadingComplete = false;
    Ref<CanvasGroup> _canvasGroup;
    bool _updateLoadingText = false;
};

}  // namespace Quorvel
