/*
 * Builds an ink program from a JSON asset, begins plays of it, and checks story paths as fields
 * are read.
 */
#include "game/story/compiled_story.h"

#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "ink/program.h"

namespace Quorvel {

CompiledStory CompiledStory::Load(std::string_view key) {
    const std::string file = fmt::format("stories/{}.json", key);
    CompiledStory story;
    try {
        story._program = ink::Build(Content::Get().ReadText(file));
    } catch (const ink::Error& failure) {
        // The builder sees only text, so the file's name is added here.
        throw Error("{}: {}", file, failure.what());
    }
    return story;
}

ink::Story CompiledStory::Begin() const {
    ink::Story story(_program, static_cast<std::int32_t>(Random::Get().Next()));
    story.OnWarning([](const std::string& message) { LogError("story: {}", message); });
    return story;
}

bool CompiledStory::HasPath(std::string_view path) const {
    // An empty path is never looked up and never counts as a place.
    return !path.empty() && _program->Find(path) != ink::kNone;
}

void Read(const Node& node, StoryPath& value, const ReadContext& context) {
    value.path = node.Text();
    // An empty path is always accepted. Any other is checked only with an origin or in a thorough
    // read; otherwise the main story is not loaded for it.
    if (value.IsEmpty() || (!context.origin && !context.thorough)) return;
    if (!Assets::Get().Load<CompiledStory>("main")->HasPath(value)) node.Fail("the story has no \"{}\"", value.path);
}

}  // namespace Quorvel
