/*
 * Queues messages and plays them one after another in a strip that opens and closes by height. A
 * push reaches RefreshDisplayState, which opens the strip if it is at rest; once open,
 * PlayNotification empties the queue, including messages pushed meanwhile, and then hides the
 * strip. The closing tween's callback checks the queue again, so a message that arrives during the
 * closing reopens it. All resizing goes through ResizeTo, so one resize replaces another.
 */
#include "game/quest_ui/qv_notification.h"

namespace Quorvel {
namespace {

/// However long a message takes to type, it is seen whole for this long.
constexpr float kShortestStay = 0.1f;

}  // namespace

void QVNotification::Describe(Schema<QVNotification>& schema) {
    schema.Needs<UITweenResizer>()
        .Needs<Canvas>()
        .Field("typeSpeed", &QVNotification::typeSpeed)
        .Field("displayTime", &QVNotification::displayTime)
        .Field("timeBetween", &QVNotification::timeBetween)
        .Field("text", &QVNotification::text)
        .Field("textFlicker", &QVNotification::textFlicker)
        .Field("messageSound", &QVNotification::messageSound)
        .Operation("PushNotification", &QVNotification::PushNotification)
        .Operation("ClearNotification", &QVNotification::ClearNotification);
}

void QVNotification::Push(std::string content, float time) {
    if (Instance) Instance->PushNotification(std::move(content), time);
}

void QVNotification::Clear() {
    if (Instance) Instance->ClearNotification();
}

void QVNotification::PushNotification(std::string content, float time) {
    _notificationQueue.push({std::move(content), time < 0 ? displayTime : time});
    RefreshDisplayState();
}

void QVNotification::ClearNotification() {
    _notificationQueue = {};
    _messageRoutine.Stop();
    _typing.Cancel();
    // The stopped routine will not reach its own EndFlicker, and the text would be left in the
    // clear colour.
    if (_betweenMessages) EndFlicker();
    // Replaces a resize still under way. If the strip was just opening, the callback that would
    // have started the routine is dropped with it.
    Hide();
}

void QVNotification::Awake() {
    Instance = this;
    _resizer = Get<UITweenResizer>();
    _canvas = Get<Canvas>();
    // Read before anything resizes, because ResizeTo overwrites targetY and closing sets it to 0.
    _displayHeight = _resizer->targetY;
}

void QVNotification::Start() {
    _started = true;
    _resizer->GetRect().SetHeight(0);
    _canvas->SetEnabled(false);
    // Messages pushed before Start were only queued, as _started held them back. This shows them.
    RefreshDisplayState();
}

void QVNotification::RefreshDisplayState() {
    // While the strip is open the running routine picks up new messages, and while it closes the
    // callback in Hide does. That callback counts on _resize no longer running by the time it is
    // called.
    if (_started && !_resize.IsRunning() && !_display && !_notificationQueue.empty()) Display();
}

void QVNotification::Display() {
    _display = true;
    text->SetText("");
    _canvas->SetEnabled(true);
    ResizeTo(_displayHeight, Ease::OutCubic, [this] { StartRoutine(_messageRoutine, PlayNotification()); });
}

void QVNotification::Hide() {
    _display = false;
    ResizeTo(0, Ease::InOutCubic, [this] {
        _canvas->SetEnabled(false);
        RefreshDisplayState();
    });
}

void QVNotification::ResizeTo(float height, Ease ease, std::function<void()> callback) {
    _resize.Cancel();
    _resizer->targetY = height;
    _resizer->tweenType = ease;
    _resize = _resizer->Resize(std::move(callback));
}

Routine QVNotification::PlayNotification() {
    // The queue is read afresh on each turn, so late messages join the same run. The flicker and
    // pause go between messages, not before the first.
    for (bool first = true; !_notificationQueue.empty(); first = false) {
        const NotificationInfo message = std::move(_notificationQueue.front());
        _notificationQueue.pop();
        if (!first) {
            BeginFlicker();
            co_await Seconds(timeBetween);
            EndFlicker();
        }
        co_await TypeMessage(message);
    }
    Hide();
}

Routine QVNotification::TypeMessage(NotificationInfo message) {
    Audio::Get().Play(this, messageSound);
    text->SetText(message.Content);
    text->maxVisibleCharacters = 0;
    const auto length = static_cast<float>(text->CharacterCount());
    const float typingTime = length / typeSpeed;
    // Rounding up shows a character as soon as its share of the time begins: 2.1 typed shows
    // three.
    _typing = TweenValue(0, length, typingTime,
                         [this](float typed) { text->maxVisibleCharacters = static_cast<int>(std::ceil(typed)); });
    co_await Seconds(typingTime);

    // Cancelled first, so that a last step of the tween cannot cut the finished text short again.
    _typing.Cancel();
    text->maxVisibleCharacters = Text::kAllVisible;
    // At 30 characters a second and a time of 1.5, a message of 30 types for 1 second and stays
    // 0.5. One of 60 types for 2, which leaves -0.5, so the shortest stay applies.
    co_await Seconds(std::max(kShortestStay, message.Time - typingTime));
}

void QVNotification::BeginFlicker() {
    _betweenMessages = true;
    text->color = kClear;
    textFlicker->Flick();
}

void QVNotification::EndFlicker() {
    _betweenMessages = false;
    // A flicker that outlasted the pause would come to rest on the clear colour, and hide the next message.
    if (textFlicker->flickText) textFlicker->Stop();
    text->color = textFlicker->textFlickColor;
}

void QVNotificationCaller::Describe(Schema<QVNotificationCaller>& schema) {
    schema.Required("content", &QVNotificationCaller::content).Operation("Call", &QVNotificationCaller::Call);
}

}  // namespace Quorvel
