#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/session.h"
#include "drive/words.h"
#include "engine/scene/object.h"

namespace drive {

/// The active objects whose paths end with these names, such as "Hud/Pause", in file order.
std::vector<Ref<Object>> FindObjects(std::string_view path);

/// A text or an object that a script wants to tap, and that may not be there yet.
class Target {
public:
    /// Takes `"words"` or `@Path/End` from a line, and as many more as follow with `or`.
    static std::vector<Target> TakeAny(Words& words);

    static std::string NamesOf(const std::vector<Target>& targets);

    /// Where to tap, once a press would reach the target and it has come to rest. Call it again as time passes.
    /// If the target is scrolled out of view, this drags it nearer.
    std::optional<Vec2> Approach(Session& session);

    /// Whether a press would reach it now.
    bool IsInReach() const;

    /// Whether a press that this object hears is one on the target.
    bool IsPressedWith(const Object& listener) const;

private:
    /// Something that answers to the name.
    struct Candidate {
        Ref<Object> object;
        std::optional<Vec2> point;
    };

    static Target Take(Words& words);

    std::string Name() const;
    std::vector<Candidate> Candidates() const;
    std::vector<Candidate> ObjectCandidates() const;
    std::vector<Candidate> TextCandidates(bool wholeText) const;
    std::optional<Vec2> Settle(std::optional<Vec2> point);

    std::string _name;
    bool _isPath = false;
    std::optional<Vec2> _lastPoint;
    int _glancesInReach = 0;
};

}  // namespace drive
