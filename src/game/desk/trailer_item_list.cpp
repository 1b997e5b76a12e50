/*
 * Turns a story into a row of text objects in depth. The content setter pulls lines from the
 * shared story manager and makes an item of each, and the list gives each item its place from a
 * running count. That count also yields the length of the flight, so it has to match the children.
 */
#include "game/desk/trailer_item_list.h"

#include "engine/text/world_text.h"
#include "game/story/story_manager.h"

namespace Quorvel {

void TrailerItemList::Describe(Schema<TrailerItemList>& schema) {
    schema.Field("distance", &TrailerItemList::distance)
        .Operation("ClearItems", &TrailerItemList::ClearItems)
        .Operation("Arrange", &TrailerItemList::Arrange);
}

void TrailerItemList::AddItem(Object& item) {
    // The place takes its x and y from where the item stands before it gets its new parent.
    const Vec3 place = TakeNextPlace(item);
    item.SetParent(GetObject());
    item.SetWorldPosition(place);
}

void TrailerItemList::ClearItems() {
    GetObject().DestroyChildren();
    _itemCount = 0;
}

void TrailerItemList::Arrange() {
    // Counting starts over, so the children are placed anew from depth 0 in their present order.
    _itemCount = 0;
    for (const auto& item : GetObject().Children()) item->SetWorldPosition(TakeNextPlace(*item));
}

Vec3 TrailerItemList::TakeNextPlace(const Object& item) {
    // Each call uses up a place. With a distance of 42.4 the first three depths are 0, 42.4 and
    // 84.8.
    return {Vec2(item.WorldPosition()), distance * static_cast<float>(_itemCount++)};
}

void TrailerContentSetter::Describe(Schema<TrailerContentSetter>& schema) {
    schema.Needs<TrailerItemList>()
        .Field("itemTemplate", &TrailerContentSetter::itemTemplate)
        .Operation("LoadStoryToContent", &TrailerContentSetter::LoadStoryToContent)
        .Operation("SetNextStoryName", &TrailerContentSetter::SetNextStoryName);
}

void TrailerContentSetter::LoadStoryToContent(std::string_view storyName) const {
    StoryManager& story = *StoryManager::Instance;
    story.LoadStory(storyName.empty() ? _cacheStoryName : storyName);
    // Nothing is cleared here, so lines loaded without ClearItems stand behind those already
    // there.
    while (const std::optional<std::string> line = story.GetNextLine()) {
        Object& item = itemTemplate.Instantiate(GetObject());
        item.Get<WorldText>()->text = *line;
        Get<TrailerItemList>()->AddItem(item);
    }
}

}  // namespace Quorvel
