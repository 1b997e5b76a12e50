/*
 * Formats the chapter's number, name and time into the object's text once, at Start; a later
 * change of chapter does not reach a text already written.
 */
#include "game/quest_ui/pre_level_chapter_name.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/director/game_director.h"

namespace Quorvel {

void PreLevelChapterName::Describe(Schema<PreLevelChapterName>& schema) {
    schema.Needs<Text>().Required("formatText", &PreLevelChapterName::formatText);
}

void PreLevelChapterName::Start() {
    Get<Text>()->SetText(Format(formatText, GameDirector::ChapterNumberName(), GameDirector::ChapterName(),
                                GameDirector::ChapterTimeText()));
}

}  // namespace Quorvel
