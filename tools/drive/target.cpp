#include "drive/target.h"

#include <algorithm>
#include <utility>

#include "drive/finger.h"
#include "engine/core/screen.h"
#include "engine/physics/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace drive {
namespace {

/// A target is at rest when it moves fewer pixels between two glances. One that never rests is tapped all the same.
constexpr float kRestingDistance = 3;
constexpr int kMostGlancesInReach = 10;

constexpr float kScrollShareOfView = 0.4f;
constexpr float kScrollSeconds = 0.2f;
constexpr float kScrollRestSeconds = 0.3f;

/// Where across a scroll view to take hold of it: the middle may belong to a slider.
constexpr float kGrips[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

Bounds OnScreen(Rect& rect) {
    const Bounds local = rect.LocalBounds();
    return {rect.LocalToScreen(local.min), rect.LocalToScreen(local.max)};
}

Bounds ViewportOf(const ScrollView& view) {
    return OnScreen(*view.content->Parent());
}

/// A point from which a drag would move this view.
std::optional<Vec2> GripOf(const ScrollView& view) {
    const Bounds viewport = ViewportOf(view);
    for (const float y : kGrips) {
        for (const float x : kGrips) {
            const Vec2 point = viewport.min + viewport.Extent() * Vec2(x, y);
            if (NearestHearing<DragListener>(Ui::Get().TargetAt(point)) == &view.GetObject()) return point;
        }
    }
    return std::nullopt;
}

/// The scroll view that has moved the object out of sight, if there is one.
Ref<ScrollView> ViewThatHides(const Object& object) {
    const Ref<ScrollView> view = object.FindInParents<ScrollView>();
    const Ref<Rect> rect = object.Find<Rect>();
    if (!view || !rect) return nullptr;
    return ViewportOf(*view).Contains(OnScreen(*rect).Center()) ? nullptr : view;
}

/// The middle of the object's rect, or of the volume by which a thing in the world is picked.
Vec2 CenterOnScreen(const Object& object) {
    const Ref<BoxPickCollider> volume = object.Find<BoxPickCollider>();
    if (!volume) return OnScreen(*object.Get<Rect>()).Center();
    return Camera::Main()->WorldToScreen(object.LocalToWorld() * Vec4(volume->center, 1));
}

/// Things in the world are reached through the scroll view that lies over them, while nothing covers that.
Ref<ScrollView> ViewOverWorld() {
    const Ref<Object> front = PressableAt(Vec2(Screen::Get().size) * 0.5f);
    return front ? front->Find<ScrollView>() : nullptr;
}

std::optional<Vec2> PickPoint(const Object& thing) {
    const Ref<ScrollView> view = ViewOverWorld();
    const Vec2 point = CenterOnScreen(thing);
    return view && PressableAt(point) == &view->GetObject() ? std::optional(point) : std::nullopt;
}

/// False if the object is not scrolled out of sight, or its view cannot be dragged now.
bool ScrollToward(Session& session, const Object& object) {
    const Ref<ScrollView> view = object.Find<BoxPickCollider>() ? ViewOverWorld() : ViewThatHides(object);
    const std::optional<Vec2> grip = view ? GripOf(*view) : std::nullopt;
    if (!grip) return false;

    const Bounds viewport = ViewportOf(*view);
    const Vec2 axis = view->horizontal ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 direction = axis * glm::sign(viewport.Center() - CenterOnScreen(object));
    const Vec2 to = *grip + direction * viewport.Extent() * kScrollShareOfView;
    Finger(session).Drag(*grip, to, kScrollSeconds, kScrollRestSeconds);
    return true;
}

std::vector<Ref<Text>> TextsScrolledAway() {
    std::vector<Ref<Text>> texts;
    for (const Placement& target : std::vector(Ui::Get().PointerTargets())) {
        if (!target.rect->Find<ScrollView>()) continue;
        target.rect->GetObject().Walk([&](Object& object) {
            const Ref<Text> text = object.Find<Text>();
            if (text && text->IsRunning() && ViewThatHides(object)) texts.push_back(text);
        });
    }
    return texts;
}

/// A text that belongs to no control, such as a prompt, may lie over something that takes the press for it.
std::optional<Vec2> PressPointOf(const VisibleText& shown) {
    if (NearestHearing<PointerListener>(shown.object.Get())) return PressPoint(*shown.object);
    return PressableAt(shown.bounds.Center()) ? std::optional(shown.bounds.Center()) : std::nullopt;
}

}  // namespace

std::vector<Ref<Object>> FindObjects(std::string_view path) {
    std::vector<Ref<Object>> found;
    for (const auto& scene : World::Get().Scenes()) {
        scene->Walk([&](Object& object) {
            if (object.IsActive() && PathEndsWith(object, path)) found.emplace_back(&object);
        });
    }
    return found;
}

Target Target::Take(Words& words) {
    Target target;
    target._isPath = words.AcceptPrefix('@');
    target._name = words.Text("a text, an @object or a point");
    return target;
}

std::vector<Target> Target::TakeAny(Words& words) {
    std::vector<Target> targets = {Take(words)};
    while (words.Accept("or")) targets.push_back(Take(words));
    return targets;
}

std::string Target::NamesOf(const std::vector<Target>& targets) {
    std::string names;
    for (const Target& target : targets) names += (names.empty() ? "" : " or ") + target.Name();
    return names;
}

std::string Target::Name() const {
    return _isPath ? "@" + _name : '"' + _name + '"';
}

std::optional<Vec2> Target::Approach(Session& session) {
    const std::vector<Candidate> candidates = Candidates();
    for (const Candidate& candidate : candidates) {
        if (candidate.point) return Settle(candidate.point);
    }
    for (const Candidate& candidate : candidates) {
        if (ScrollToward(session, *candidate.object)) break;
    }
    return Settle(std::nullopt);
}

bool Target::IsPressedWith(const Object& listener) const {
    for (const Candidate& candidate : Candidates()) {
        if (candidate.point && PressableAt(*candidate.point).Get() == &listener) return true;
    }
    return false;
}

bool Target::IsInReach() const {
    for (const Candidate& candidate : Candidates()) {
        if (candidate.point) return true;
    }
    return false;
}

std::vector<Target::Candidate> Target::Candidates() const {
    if (_isPath) return ObjectCandidates();
    const std::vector<Candidate> equal = TextCandidates(true);
    return equal.empty() ? TextCandidates(false) : equal;
}

std::vector<Target::Candidate> Target::ObjectCandidates() const {
    std::vector<Candidate> candidates;
    for (const Ref<Object>& object : FindObjects(_name)) {
        candidates.push_back({object, object->Find<BoxPickCollider>() ? PickPoint(*object) : PressPoint(*object)});
    }
    return candidates;
}

std::vector<Target::Candidate> Target::TextCandidates(bool wholeText) const {
    const auto matches = [&](const std::string& text) {
        return wholeText ? text == _name : text.find(_name) != text.npos;
    };

    std::vector<Candidate> candidates;
    for (const VisibleText& shown : VisibleTexts()) {
        if (matches(shown.text)) candidates.push_back({shown.object, PressPointOf(shown)});
    }
    std::ranges::reverse(candidates);  // The frontmost first.
    for (const Ref<Text>& text : TextsScrolledAway()) {
        if (matches(text->Layout().PlainText(text->maxVisibleCharacters))) candidates.push_back({&text->GetObject()});
    }
    return candidates;
}

std::optional<Vec2> Target::Settle(std::optional<Vec2> point) {
    const std::optional<Vec2> last = std::exchange(_lastPoint, point);
    _glancesInReach = point ? _glancesInReach + 1 : 0;
    const bool rests = point && last && glm::distance(*point, *last) < kRestingDistance;
    return rests || _glancesInReach > kMostGlancesInReach ? point : std::nullopt;
}

}  // namespace drive
