/*
 * Treats plain vectors as sets: additions search first, so ids stay unique and keep their order of
 * arrival.
 */
#include "ink/list.h"

#include <algorithm>
#include <iterator>

namespace ink {
namespace {

void AddOnce(std::vector<std::uint32_t>& ids, std::uint32_t id) {
    if (id != kNone && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

bool List::Has(ItemId item) const {
    return std::ranges::find(items, item) != items.end();
}

bool List::HasAll(const List& other) const {
    return std::ranges::all_of(other.items, [this](ItemId item) { return Has(item); });
}

// Equal sizes and inclusion one way are enough, because items hold no duplicates. Order and
// origins don't count.
bool List::SameItems(const List& other) const {
    return items.size() == other.items.size() && HasAll(other);
}

void List::Add(ItemId item) {
    AddOnce(items, item);
}

void List::AddOrigin(ListId origin) {
    AddOnce(origins, origin);
}

List Union(const List& left, const List& right) {
    List result = left;
    for (const ItemId item : right.items) result.Add(item);
    return result;
}

// Keeps the order of the left list. Origins are not carried over, so an empty result has none.
List Intersection(const List& left, const List& right) {
    List result;
    std::ranges::copy_if(left.items, std::back_inserter(result.items), [&](ItemId item) { return right.Has(item); });
    return result;
}

}  // namespace ink
