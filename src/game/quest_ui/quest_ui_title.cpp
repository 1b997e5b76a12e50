/*
 * Writes the chapter's name and time once at the start; from then on only the alpha changes,
 * following the scroll. With hideHeight at 210, a scroll of 105 gives an alpha of 0.5.
 */
#include "game/quest_ui/quest_ui_title.h"

#include "engine/core/strings.h"
#include "game/director/game_director.h"

namespace Quorvel {

void QuestUITitle::Describe(Schema<QuestUITitle>& schema) {
    schema.Needs<CanvasGroup>()
        .Field("scrollContentTransform", &QuestUITitle::scrollContentTransform)
        .Field("hideHeight", &QuestUITitle::hideHeight)
        .Required("contentFormat", &QuestUITitle::contentFormat)
        .Field("text", &QuestUITitle::text);
}

void QuestUITitle::Start() {
    _canvasGroup = Get<CanvasGroup>();
    text->SetText(Format(contentFormat, GameDirector::ChapterName(), GameDirector::ChapterTimeText()));
}

}  // namespace Quorvel
