#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/observation/com_reply_panel.h"
#include "game/observation/com_scroll_view.h"
#include "game/observation/satellite.h"
#include "game/prelude.h"

namespace Quorvel {

/// The radio screen of the observation view. A satellite's story arrives on it line by line, and the player answers.
/// Where the story's first choice is "@PAUSE", the player may go on or hang up.
class CommunicationPanel : public Behaviour {
public:
    static inline Ref<CommunicationPanel> Instance;

    static void Describe(Schema<CommunicationPanel>& schema);

    void StartCom(const Satellite& target);

    /// Answers with the reply button of this index, if the buttons are waiting.
    void Choose(int index);

    /// Only plays the closing. The story calls it when it is over.
    void EndCom();

    /// Also while it fades in or out.
    bool IsOpen() const { return wrapper->IsActiveSelf(); }

    float storyWaitTime = 0.6f;
    Template messageGO;
    Ref<Rect> messageListTransform;
    Ref<ComReplyPanel> replyPanel;
    Ref<Object> wrapper;
    Ref<CanvasGroup> backgroundGroup;
    Ref<CanvasGroup> contentGroup;
    Ref<Image> fluidImage;
    Ref<Image> gridImage;
    Ref<ComScrollView> comScrollView;
    Event<> onEndCom;  ///< Halfway through the closing, while the background still veils the sky.

private:
    void Awake() override { Instance = this; }
    void Start() override { wrapper->SetActive(false); }

    Routine PlayStory();
    Routine ReceiveLines();
    void ShowMessage(std::string_view line);
    void OfferReplies();
    void FollowList();

    void HandleExitComplete();
    Tween TweenOpenness(float from, float to);
    void UpdateTween(float openness);

    Tween _tween;
    bool _waitForInput = false;
    bool _storyReachEnd = false;  ///< The next turn ends the communication.
    bool _storyPause = false;     ///< The replies on show are those of a pause point.
};

}  // namespace Quorvel
