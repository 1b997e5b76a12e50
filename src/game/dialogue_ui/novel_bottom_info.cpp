/*
 * Builds the tag line piece by piece: "a" and then "b" give "#a #b".
 */
#include "game/dialogue_ui/novel_bottom_info.h"

namespace Quorvel {

void NovelBottomInfo::Describe(Schema<NovelBottomInfo>& schema) {
    schema.Field("text", &NovelBottomInfo::text);
}

void NovelBottomInfo::AddTag(std::string_view content) {
    _line += _line.empty() ? "#" : " #";
    _line += content;
}

}  // namespace Quorvel
