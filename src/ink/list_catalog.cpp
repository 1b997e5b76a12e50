/*
 * Keeps the declarations in tables indexed by id: an item's id is its place in `_items`, a list's
 * id its row in `_members`, which holds item ids in the order of declaration. A List carries ids
 * alone, so its items' values and names are looked up here. Declare must come before DeclareItem,
 * which uses the id it returned. The operations build new lists and leave their arguments
 * unchanged; some give an empty result its origins, so that All can still find the declarations.
 */
#include "ink/list_catalog.h"

#include <algorithm>
#include <cctype>

namespace ink {
namespace {

/// Without regard to case, and with "_" before digits and letters.
bool Alphabetical(const std::string& left, const std::string& right) {
    const auto lower = [](unsigned char c) { return c == '_' ? 0 : std::tolower(c); };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

}  // namespace

ListId ListCatalog::Declare(const std::string& name) {
    const ListId list = _listNames.Intern(name);
    // A name declared again gets its old id, and the resize then leaves the rows as they are.
    _members.resize(_listNames.Size());
    return list;
}

void ListCatalog::DeclareItem(ListId list, const std::string& name, std::int32_t value) {
    const auto item = static_cast<ItemId>(_items.size());
    _items.push_back({list, name, value});
    _members[list].push_back(item);
    // A bare name shared by two lists leads to the item declared last; the full name tells them
    // apart. FullName reads `_items`, so the item must be there already.
    _itemsByName[name] = item;
    _itemsByName[FullName(item)] = item;
}

std::string ListCatalog::FullName(ItemId item) const {
    return ListName(_items[item].list) + '.' + _items[item].name;
}

std::vector<ListId> ListCatalog::Origins(const List& list) const {
    if (list.Empty()) return list.origins;
    List emptied;
    for (const ItemId item : list.items) emptied.AddOrigin(_items[item].list);
    return std::move(emptied.origins);
}

std::int32_t ListCatalog::MinValue(const List& list) const {
    return list.Empty() ? 0 : _items[std::ranges::min(list.items, {}, ByValue())].value;
}

std::int32_t ListCatalog::MaxValue(const List& list) const {
    return list.Empty() ? 0 : _items[std::ranges::max(list.items, {}, ByValue())].value;
}

List ListCatalog::Min(const List& list) const {
    return list.Empty() ? List{} : List{.items = {std::ranges::min(list.items, {}, ByValue())}};
}

// Among items of equal value the one that arrived first wins, as in Min.
List ListCatalog::Max(const List& list) const {
    return list.Empty() ? List{} : List{.items = {std::ranges::max(list.items, {}, ByValue())}};
}

List ListCatalog::WithValue(ListId list, std::int64_t value) const {
    const ItemId item = ItemWithValue(list, value);
    return item == kNone ? List{} : List{.items = {item}};
}

List ListCatalog::All(const List& list) const {
    List result;
    for (const ListId origin : Origins(list)) {
        result.items.insert(result.items.end(), _members[origin].begin(), _members[origin].end());
    }
    return result;
}

List ListCatalog::Without(const List& list, const List& removed) const {
    List result{.items = list.items};
    std::erase_if(result.items, [&](ItemId item) { return removed.Has(item); });
    if (result.Empty()) result.origins = Origins(list);
    return result;
}

List ListCatalog::Range(const List& list, std::int32_t min, std::int32_t max) const {
    if (list.Empty()) return {};
    List result{.items = Sorted(list)};
    std::erase_if(result.items, [&](ItemId item) { return _items[item].value < min || _items[item].value > max; });
    if (result.Empty()) result.origins = Origins(list);
    return result;
}

List ListCatalog::Shifted(const List& list, std::int64_t steps) const {
    List result;
    // Where no item has the new value, ItemWithValue gives `kNone`, which Add ignores. With values
    // 1, 2 and 3 declared, shifting the items of 2 and 3 by 1 leaves only the item of 3.
    for (const ItemId item : list.items) result.Add(ItemWithValue(_items[item].list, _items[item].value + steps));
    return result;
}

std::string ListCatalog::ToText(const List& list) const {
    std::string text;
    for (const ItemId item : Sorted(list)) {
        if (!text.empty()) text += ", ";
        text += _items[item].name;
    }
    return text;
}

ItemId ListCatalog::ItemWithValue(ListId list, std::int64_t value) const {
    // If two items of a list share a value, the one declared first is found.
    const auto found = std::ranges::find(_members[list], value, ByValue());
    return found == _members[list].end() ? kNone : *found;
}

std::vector<ItemId> ListCatalog::Sorted(const List& list) const {
    std::vector<ItemId> sorted = list.items;
    std::ranges::stable_sort(sorted, [this](ItemId leftId, ItemId rightId) {
        const Item& left = _items[leftId];
        const Item& right = _items[rightId];
        if (left.value != right.value) return left.value < right.value;
        return Alphabetical(ListName(left.list), ListName(right.list));
    });
    return sorted;
}

}  // namespace ink
