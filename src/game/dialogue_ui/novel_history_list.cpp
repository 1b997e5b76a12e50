/*
 * Rebuilds the list of read lines on pooled texts, one for each page of the history. A refresh
 * gives back the entries in use, resets the history's get state, puts a tip on top and then takes
 * pages until there are no more. The entries taken are remembered, because releasing them depends
 * on that list.
 */
#include "game/dialogue_ui/novel_history_list.h"

#include "game/story/novel_content_history.h"

namespace Quorvel {

void NovelHistoryList::Describe(Schema<NovelHistoryList>& schema) {
    schema.Extends<Widget>()
        .Required("emptyTipsText", &NovelHistoryList::emptyTipsText)
        .Required("topTipsText", &NovelHistoryList::topTipsText)
        .Field("entryTemplate", &NovelHistoryList::entryTemplate)
        .Field("poolParent", &NovelHistoryList::poolParent)
        .Field("scrollRect", &NovelHistoryList::scrollRect)
        .Operation("Refresh", &NovelHistoryList::Refresh)
        .Operation("Release", &NovelHistoryList::Release);
}

void NovelHistoryList::Refresh() {
    Release();
    NovelContentHistory& history = *NovelContentHistory::Instance;
    history.ResetGetState();

    const int count = history.HistoryCount();
    AddEntry(count == 0 ? emptyTipsText.Resolve() : topTipsText.Resolve(count));
    for (std::string page; history.TryGet(page);) AddEntry(page);

    // The layout is rebuilt before scrolling, so that position 0, the bottom, is found with the
    // new entries counted in.
    GetRect().RebuildLayout();
    scrollRect->SetNormalizedPosition(0);
}

void NovelHistoryList::Release() {
    for (const Ref<Text>& entry : _tempTexts) _textPool.Release(entry);
    _tempTexts.clear();
}

void NovelHistoryList::AddEntry(std::string_view text) {
    const Ref<Text> entry = _textPool.Take();
    entry->SetText(text);
    entry->GetObject().SetParent(GetObject());
    _tempTexts.push_back(entry);
}

}  // namespace Quorvel
