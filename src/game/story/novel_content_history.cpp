/*
 * Keeps the newest lines up to the capacity and reads them back oldest first. ResetGetState must
 * be called before the first TryGet, which gives nothing until then.
 */
#include "game/story/novel_content_history.h"

namespace Quorvel {

constexpr std::size_t kLinesPerPage = 5;

void NovelContentHistory::Describe(Schema<NovelContentHistory>& schema) {
    schema.Field("capacity", &NovelContentHistory::capacity).Operation("Add", &NovelContentHistory::Add);
}

void NovelContentHistory::Add(const std::string& content) {
    _contentHistory.push_back(content);
    while (HistoryCount() > std::max(capacity, 0)) _contentHistory.pop_front();
}

bool NovelContentHistory::TryGet(std::string& content) {
    content.clear();
    if (!_nextLine) return false;

    const std::size_t pageEnd = std::min(*_nextLine + kLinesPerPage, _contentHistory.size());
    for (; *_nextLine < pageEnd; ++*_nextLine) content += _contentHistory[*_nextLine] + '\n';
    // Every line adds at least its line feed, so blank lines still make a page. Twelve lines give
    // pages of 5, 5 and 2, then false.
    return !content.empty();
}

}  // namespace Quorvel
