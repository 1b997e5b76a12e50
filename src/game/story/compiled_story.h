#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "ink/story.h"

namespace Quorvel {

/// The asset stories/KEY.json. It is built once, and shared by every play of it.
class CompiledStory {
public:
    static CompiledStory Load(std::string_view key);

    /// A new play from the beginning, seeded by the game's chance.
    ink::Story Begin() const;

    /// Whether the story has this "knot" or "knot.stitch".
    bool HasPath(std::string_view path) const;

private:
    std::shared_ptr<const ink::Program> _program;
};

/// A field that names a place in the main story, or is empty for none. A place that the story lacks is refused as a
/// scene is built, and in a data asset by a thorough read.
struct StoryPath {
    operator std::string_view() const { return path; }
    bool IsEmpty() const { return path.empty(); }

    std::string path;
};

void Read(const Node& node, StoryPath& value, const ReadContext& context);

}  // namespace Quorvel
