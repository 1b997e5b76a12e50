#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/ui/canvas.h"
#include "game/dialogue_ui/line_pool.h"
#include "game/dialogue_ui/perform_text_display.h"
#include "game/prelude.h"

namespace Quorvel {

/// The novel's column of lines. It slides up to bring each new line to the middle of its parent, where it is
/// anchored, and the older ones fade as they rise.
class NovelContentList : public Widget {
public:
    static void Describe(Schema<NovelContentList>& schema);

    /// Types the line that the story has just given. Its speaker stays until a line's tag names another.
    void Add(std::string content);

    /// A tap: it skips the line that is being typed, or else asks for the next.
    void HandleInput();

    bool Typing() const { return _currentText && _currentText->Typing(); }

    Event<> onRequestNextLine;
    Template lineTemplate;  ///< A typewriter with a canvas group, and its pivot on its top edge.
    Ref<Object> poolParent;
    Curve textAlphaCurve;  ///< From the middle, 0, to where a line leaves, 1.
    float movingTweenTime = 0.5f;
    Ease movingTweenType = Ease::OutCubic;
    float distanceOffset = 150;  ///< How far below the parent's top edge a line leaves.
    float lineDelayTime = 0.35f;
    std::string speakerFormat = "{0}：\n{1}";
    Event<std::string> onAddNewContent;  ///< The line as the history is to show it.

private:
    void Start() override;
    void Update() override;

    Routine MeasureParent();
    void ReadSpeaker();
    std::string HistoryText(const PerformTextDisplay::Commands& commands) const;
    void SlideTo(Rect& line, float height);
    void Release(CanvasGroup& line);

    LinePool<PerformTextDisplay> _textPool;
    std::vector<Ref<CanvasGroup>> _activeCanvasGroups;
    Ref<PerformTextDisplay> _currentText;
    float _totalHeight = 0;
    float _maxDistance = 640;
    Tween _slide;
    std::string _cacheSpeaker;
    Color _cacheTextColor;
};

}  // namespace Quorvel
