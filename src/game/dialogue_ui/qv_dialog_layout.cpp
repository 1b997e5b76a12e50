/*
 * Stacks children by a running height instead of measuring them again, and scrolls by raising the
 * list's own Y. AppendChild adds to that height and queues the children that have a callback;
 * MoveTo hands back those that have scrolled out above the top. The queue runs from top to bottom,
 * so checking its front is enough.
 */
#include "game/dialogue_ui/qv_dialog_layout.h"

#include "engine/ui/layout.h"

namespace Quorvel {

void QVDialogLayout::Describe(Schema<QVDialogLayout>& schema) {
    schema.Extends<Widget>()
        .Field("defaultSpace", &QVDialogLayout::defaultSpace)
        .Field("paddingTop", &QVDialogLayout::paddingTop)
        .Field("paddingBottom", &QVDialogLayout::paddingBottom);
}

void QVDialogLayout::AppendChild(Rect& child, float space, bool controlHeight, RemoveCallback removeCallback) {
    child.GetObject().SetParent(GetObject());
    // The height starts at paddingTop. With the default values, a first child 40 tall sits at -10
    // and ends at 50, and the next one sits at -60.
    child.anchoredPosition = {0, -(_virtualObjectHeight + space)};

    LayoutElement* content = child.GetParts().element;
    const float height = content ? content->PreferredLength(kAxisY) : 0;
    if (controlHeight) child.SetHeight(height);

    _virtualObjectHeight += space + height;
    ++_virtualObjectCount;
    if (removeCallback) _childQueue.push({_virtualObjectHeight, &child, std::move(removeCallback)});
}

void QVDialogLayout::AppendChild(Rect& child, bool controlHeight, RemoveCallback removeCallback) {
    AppendChild(child, _virtualObjectCount > 0 ? defaultSpace : 0, controlHeight, std::move(removeCallback));
}

void QVDialogLayout::MoveTo(float y, float time) {
    _move.Cancel();
    if (time > 0) {
        _move =
            TweenProperty(Ref(&GetRect()), &Rect::Y, &Rect::SetY, y, time).Ease(Ease::InOutCubic).OnComplete([this] {
                // Children are given back only once the scroll has ended, so none vanishes while
                // it is still sliding out.
                GiveBackHidden();
            });
    } else {
        GetRect().SetY(y);
        GiveBackHidden();
    }
}

void QVDialogLayout::MoveToBottom(float time) {
    // Content 300 tall with 15 of padding in a parent 250 tall gives a goal of 65.
    const float overflow = _virtualObjectHeight + paddingBottom - GetRect().Parent()->Height();
    if (overflow > 0) MoveTo(overflow, time);
}

bool QVDialogLayout::ShowsDownTo(float depth) {
    // A hair of slack, so that a scroll that ends a rounding short of its goal still counts as there.
    constexpr float kSlack = 0.5f;
    return depth - GetRect().Y() <= GetRect().Parent()->Height() + kSlack;
}

void QVDialogLayout::RemoveAllChildren() {
    while (!_childQueue.empty()) GiveBackOldest();
    // Runs after the callbacks, so that children with an owner are handed over before the rest are
    // destroyed.
    GetObject().DestroyChildren();
    ResetLayout();
}

void QVDialogLayout::ResetLayout() {
    _virtualObjectCount = 0;
    _virtualObjectHeight = paddingTop;
    GetRect().SetY(0);
}

void QVDialogLayout::GiveBackHidden() {
    while (!_childQueue.empty() && GetRect().Y() > _childQueue.front().RemoveHeight) GiveBackOldest();
}

void QVDialogLayout::GiveBackOldest() {
    const ChildInfo oldest = std::move(_childQueue.front());
    // The entry leaves the queue before its callback runs, so the callback meets a queue that no
    // longer holds it.
    _childQueue.pop();
    oldest.RemoveCallback(*oldest.ChildTransform);
}

}  // namespace Quorvel
