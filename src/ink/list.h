#pragma once

#include <vector>

#include "ink/ids.h"

namespace ink {

/// The value of a list variable: a set of items, which may come from several `LIST` declarations.
struct List {
    /// In the order of their arrival, which settles ties between items of equal value.
    std::vector<ItemId> items;
    /// The declarations that an empty list still belongs to. Without meaning while there are items.
    std::vector<ListId> origins;

    bool Empty() const { return items.empty(); }
    bool Has(ItemId item) const;
    bool HasAll(const List& other) const;
    bool SameItems(const List& other) const;
    /// Both ignore `kNone` and what is there already.
    void Add(ItemId item);
    void AddOrigin(ListId origin);
};

List Union(const List& left, const List& right);
List Intersection(const List& left, const List& right);

}  // namespace ink
