#pragma once

#include <queue>
#include <string>

#include "engine/assets/localized_string.h"
#include "engine/ui/text.h"
#include "game/prelude.h"
#include "game/ui/ui_flicker.h"
#include "game/ui/ui_tween_resizer.h"

namespace Quorvel {

/// The strip at the edge of the level's display. It opens for the first message, types each in turn, and closes when
/// none is left. Its open height is the `targetY` of the resizer on its object.
class QVNotification : public Behaviour {
public:
    /// Any negative time stands for `displayTime`.
    static constexpr float kDefaultTime = -1;

    static void Describe(Schema<QVNotification>& schema);

    // These two do nothing in a scene without a strip.
    static void Push(std::string content, float time = kDefaultTime);
    static void Clear();

    /// `time` is how long the message stays, its typing included.
    void PushNotification(std::string content, float time);

    /// Drops every message, and closes the strip.
    void ClearNotification();

    static inline Ref<QVNotification> Instance;

    float typeSpeed = 30;  ///< Characters a second.
    float displayTime = 1.5f;
    float timeBetween = 0.15f;
    Ref<Text> text;
    Ref<UIFlicker> textFlicker;  ///< Its `textFlickColor` is also the colour of the text after each flicker.
    SoundName messageSound;

private:
    struct NotificationInfo {
        std::string Content;
        float Time;
    };

    void Awake() override;
    void Start() override;

    void RefreshDisplayState();
    void Display();
    void Hide();
    void ResizeTo(float height, Ease ease, std::function<void()> callback);

    Routine PlayNotification();
    Routine TypeMessage(NotificationInfo message);
    void BeginFlicker();
    void EndFlicker();

    Ref<UITweenResizer> _resizer;
    Ref<Canvas> _canvas;
    std::queue<NotificationInfo> _notificationQueue;
    float _displayHeight = 0;
    bool _started = false;
    bool _display = false;
    bool _betweenMessages = false;
    Tween _resize;
    Tween _typing;
    RoutineHandle _messageRoutine;
};

/// Lets events push a notification.
class QVNotificationCaller : public Component {
public:
    static void Describe(Schema<QVNotificationCaller>& schema);

    void Call() const { QVNotification::Push(content.Resolve()); }

    LocalizedString content;
};

}  // namespace Quorvel
