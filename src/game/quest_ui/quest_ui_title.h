#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The chapter's heading above the quest list. It fades as the list scrolls over it.
class QuestUITitle : public Component {
public:
    static void Describe(Schema<QuestUITitle>& schema);

    Ref<Rect> scrollContentTransform;
    float hideHeight = 210;     ///< How far the list has scrolled when the heading is gone.
    std::string contentFormat;  ///< {0} is the chapter's name and {1} its time.
    Ref<Text> text;

private:
    void Start() override;
    void Update() override { _canvasGroup->alpha = Clamp01(1 - scrollContentTransform->Y() / hideHeight); }

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Quorvel
