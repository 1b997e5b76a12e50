#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "game/prelude.h"

namespace Quorvel {

/// Keeps the novel's last lines, and hands them out in pages.
class NovelContentHistory : public Component {
public:
    static inline Ref<NovelContentHistory> Instance;

    static void Describe(Schema<NovelContentHistory>& schema);

    void Add(const std::string& content);
    int HistoryCount() const { return static_cast<int>(_contentHistory.size()); }

    /// Starts the paging at the oldest line.
    void ResetGetState() { _nextLine = 0; }

    /// The next page: a few lines, each followed by a line feed. False, with no text, when there is none.
    bool TryGet(std::string& content);

    int capacity = 50;

private:
    void Awake() override { Instance = this; }

    std::deque<std::string> _contentHistory;
    std::optional<std::size_t> _nextLine;
};

}  // namespace Quorvel
