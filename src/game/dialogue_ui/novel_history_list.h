#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/dialogue_ui/line_pool.h"
#include "game/prelude.h"

namespace Quorvel {

/// Fills the layout group on its object with the lines read so far, one text to a page.
class NovelHistoryList : public Widget {
public:
    static void Describe(Schema<NovelHistoryList>& schema);

    /// Shows the history as it is now, scrolled to the newest line.
    void Refresh();
    void Release();

    LocalizedString emptyTipsText;
    LocalizedString topTipsText;  ///< Takes the number of lines.
    Template entryTemplate;
    Ref<Object> poolParent;
    Ref<ScrollView> scrollRect;

private:
    void Start() override { _textPool = {entryTemplate, poolParent}; }

    void AddEntry(std::string_view text);

    LinePool<Text> _textPool;
    std::vector<Ref<Text>> _tempTexts;
};

}  // namespace Quorvel
