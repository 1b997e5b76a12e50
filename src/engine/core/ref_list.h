#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// An ordered list of things that may come, go or be destroyed while it is being walked.
template <class T>
class RefList {
public:
    void Add(T& item) {
        // Closing the gaps before growing keeps a list that nobody walks from growing for ever.
        if (_items.size() == _items.capacity()) CloseGaps();
        _items.emplace_back(&item);
    }

    void Remove(const T& item) {
        const auto found = std::ranges::find(_items, &item, &Ref<T>::Get);
        if (found != _items.end()) *found = nullptr;
    }

    /// Visits the items in the order in which they were added. Those added meanwhile wait for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        bool sawGap = false;
        {
            const Walk walk(_walks);
            for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
                if (T* item = _items[i].Get()) {
                    visit(*item);
                } else {
                    sawGap = true;
                }
            }
        }
        if (sawGap) CloseGaps();
    }

private:
    struct Walk {
        explicit Walk(int& counter) : walks(++counter) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps() {
        if (_walks == 0) std::erase_if(_items, [](const Ref<T>& item) { return !item; });
    }

    std::vector<Ref<T>> _items;
    int _walks = 0;
};

}  // namespace engine
