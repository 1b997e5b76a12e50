/*
 * Alternates between printing lines until the story cannot continue and asking for a choice, until
 * no choice or input is left. Text goes to standard output and warnings to standard error. An
 * invalid answer throws, which ends the play.
 */
#include "player.h"

#include <charconv>
#include <iostream>
#include <string>

#include <fmt/format.h>

namespace ink {

// NewStory reads `_program`, so that member must stay declared before `_story`.
Player::Player(std::shared_ptr<const Program> program, bool reload)
    : _program(std::move(program)), _reload(reload), _story(NewStory()) {}

void Player::Play() {
    do {
        while (_story.CanContinue()) PlayLine();
    } while (AskForChoice());
}

Story Player::NewStory() const {
    Story story(_program);
    story.OnWarning([](const std::string& message) { std::cerr << "warning: " << message << '\n'; });
    return story;
}

void Player::PlayLine() {
    if (_reload) {
        const std::string state = _story.SaveState();
        // NewStory also attaches the warning handler again, which a plain new story would lack.
        _story = NewStory();
        _story.LoadState(state);
    }
    try {
        _story.Continue();
    } catch (const Error&) {
        PrintLine();  // how far it came helps to find the fault
        throw;
    }
    PrintLine();
}

void Player::PrintLine() const {
    std::cout << _story.Text();
    if (!_story.Tags().empty()) std::cout << fmt::format("# tags: {}\n", fmt::join(_story.Tags(), ", "));
}

bool Player::AskForChoice() {
    const std::vector<std::string> choices = _story.Choices();
    if (choices.empty()) return false;
    std::cout << '\n';
    for (int number = 0; const std::string& choice : choices) std::cout << ++number << ": " << choice << '\n';
    std::cout << "?> " << std::flush;

    std::string answer;
    // This reads one word, so `1 2` answers this question and the next.
    if (!(std::cin >> answer)) return false;
    int number = 0;
    const char* const end = answer.data() + answer.size();
    // The end check rejects `2x`. A number too large for int leaves `number` at 0, which the range
    // check rejects.
    if (std::from_chars(answer.data(), end, number).ptr != end || number < 1 || number > std::ssize(choices)) {
        throw Error(fmt::format("\"{}\" is not a choice from 1 to {}", answer, choices.size()));
    }
    _story.Choose(number - 1);
    return true;
}

}  // namespace ink
