#pragma once

#include <memory>

#include "ink/story.h"

namespace ink {

/// Plays a story in a terminal, for a writer to try it.
class Player {
public:
    /// With `reload`, the state moves to a fresh story before every line, which shows up whatever saving loses.
    Player(std::shared_ptr<const Program> program, bool reload);

    /// Returns at the end of the story or of the input.
    void Play();

private:
    Story NewStory() const;
    void PlayLine();
    void PrintLine() const;
    /// False when there is nothing to choose, or no more input.
    bool AskForChoice();

    std::shared_ptr<const Program> _program;
    bool _reload;
    Story _story;
};

}  // namespace ink
