#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/template.h"
#include "game/prelude.h"

namespace Quorvel {

/// Text lines that are used over and over. Idle ones wait below a parent that keeps them out of sight.
/// `Line` is the component by which its user knows a line.
template <class Line>
class LinePool {
public:
    LinePool() = default;
    LinePool(Template lineTemplate, Ref<Object> poolParent) : _template(lineTemplate), _parent(poolParent) {
        _idle.reserve(kStartCapacity);
    }

    /// An idle line or a new one, still below the pool's parent.
    Ref<Line> Take() {
        if (_idle.empty()) return _template.Instantiate(*_parent).Get<Line>();
        const Ref<Line> line = _idle.back();
        _idle.pop_back();
        return line;
    }

    void Release(Ref<Line> line) {
        Object& object = line->GetObject();
        if (std::ranges::find(_idle, line) != _idle.end()) throw Error("{} is already in its pool", object.Path());
        if (_idle.size() == kMostKept) return object.Destroy();
        object.SetParent(*_parent);
        _idle.push_back(line);
    }

private:
    static constexpr std::size_t kStartCapacity = 10;
    static constexpr std::size_t kMostKept = 10000;

    Template _template;
    Ref<Object> _parent;
    std::vector<Ref<Line>> _idle;
};

}  // namespace Quorvel
