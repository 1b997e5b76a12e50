#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ink/list.h"
#include "ink/name_table.h"

namespace ink {

/// A story's `LIST` declarations, and the list operations that need to know them.
class ListCatalog {
public:
    ListId Declare(const std::string& name);
    void DeclareItem(ListId list, const std::string& name, std::int32_t value);

    /// Both give `kNone` for an unknown name. An item answers to "list.item" and to "item".
    ListId FindList(std::string_view name) const { return _listNames.Find(name); }
    ItemId FindItem(std::string_view name) const { return FindIn(_itemsByName, name); }
    const std::string& ListName(ListId list) const { return _listNames[list]; }
    std::string FullName(ItemId item) const;

    /// The declarations that the list draws on.
    std::vector<ListId> Origins(const List& list) const;
    /// The lowest and highest value in the list; 0 when it is empty.
    std::int32_t MinValue(const List& list) const;
    std::int32_t MaxValue(const List& list) const;

    /// These give one item, or none.
    List Min(const List& list) const;
    List Max(const List& list) const;
    List WithValue(ListId list, std::int64_t value) const;

    List All(const List& list) const;
    List Without(const List& list, const List& removed) const;
    List Range(const List& list, std::int32_t min, std::int32_t max) const;
    /// Moves each item along its declaration; those that step off it are lost.
    List Shifted(const List& list, std::int64_t steps) const;

    /// The items' names by rising value, with commas between them.
    std::string ToText(const List& list) const;

private:
    struct Item {
        ListId list;
        std::string name;
        std::int32_t value;
    };

    auto ByValue() const {
        return [this](ItemId item) { return _items[item].value; };
    }
    ItemId ItemWithValue(ListId list, std::int64_t value) const;
    std::vector<ItemId> Sorted(const List& list) const;

    NameTable _listNames;
    std::vector<std::vector<ItemId>> _members;
    std::vector<Item> _items;
    NameIndex _itemsByName;
};

}  // namespace ink
