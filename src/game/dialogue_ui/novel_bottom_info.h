#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace Quorvel {

/// The line of tags at the foot of the novel: "#time #place".
class NovelBottomInfo : public Component {
public:
    static void Describe(Schema<NovelBottomInfo>& schema);

    /// The tag shows from the next `UpdateText` on.
    void AddTag(std::string_view content);
    void UpdateText() { text->SetText(_line); }

    Ref<Text> text;

private:
    std::string _line;
};

}  // namespace Quorvel
