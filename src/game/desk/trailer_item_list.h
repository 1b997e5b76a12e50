#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/prelude.h"

namespace Quorvel {

/// Stands its children one behind the other, evenly, from depth 0 onward.
class TrailerItemList : public Component {
public:
    static void Describe(Schema<TrailerItemList>& schema);

    /// Makes the item a child, behind all the others.
    void AddItem(Object& item);
    void ClearItems();

    /// Places the children that it has.
    void Arrange();

    /// The depth of the last item.
    float MaxDistance() const { return distance * static_cast<float>(std::max(0, _itemCount - 1)); }

    float distance = 42.4f;  ///< From one item to the next.

private:
    void Awake() override { _itemCount = static_cast<int>(GetObject().Children().size()); }

    Vec3 TakeNextPlace(const Object& item);

    int _itemCount = 0;
};

/// Fills the item list on its object with the lines of a story.
class TrailerContentSetter : public Component {
public:
    static void Describe(Schema<TrailerContentSetter>& schema);

    /// An empty name stands for the one last given to `SetNextStoryName`.
    void LoadStoryToContent(std::string_view storyName) const;
    void SetNextStoryName(std::string_view storyName) { _cacheStoryName = storyName; }

    Template itemTemplate;  ///< It carries a `WorldText`.

private:
    std::string _cacheStoryName;
};

}  // namespace Quorvel
