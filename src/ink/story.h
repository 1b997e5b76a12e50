#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ink/error.h"

namespace ink {

struct Program;

/// Builds a story from compiled ink JSON, format versions 18 to 20. The result never changes, so any number of plays
/// may share it.
std::shared_ptr<const Program> Build(std::string_view json);

/// A value as the game sees it; `std::monostate` is "no value". A list or a divert target arrives as its text.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// The game's side of an `EXTERNAL` function. It may read and write variables, but not move the story.
using Function = std::function<Value(std::span<const Value> arguments)>;

/// To learn whether glue follows a line, the story runs on past its end and then takes those steps back. A `Safe`
/// function may be called meanwhile, and so more than once. An `Unsafe` one ends the line and waits for the next.
enum class Lookahead { Unsafe, Safe };

/// One play of a story:
///
///     ink::Story story(ink::Build(json));
///     while (story.CanContinue()) Show(story.Continue());
///     if (!story.Choices().empty()) story.Choose(Ask(story.Choices()));
///
/// Every failure is an `ink::Error`. A refused request changes nothing. A fault inside `Continue` ends the current
/// flow, which `GoTo` can start again.
class Story {
public:
    static constexpr std::int32_t kDefaultSeed = 42;
    static constexpr std::uint64_t kDefaultStepLimit = 50'000'000;

    /// The same seed and choices give the same shuffles and random numbers.
    explicit Story(std::shared_ptr<const Program> program, std::int32_t seed = kDefaultSeed);
    Story(Story&&) noexcept;
    Story& operator=(Story&&) noexcept;
    ~Story();

    /// False if the story waits for a choice, or is over.
    bool CanContinue() const;
    /// Runs one line and returns its text, which as a rule ends in a line feed.
    const std::string& Continue();
    /// The line read last in this flow; after a fault, as much of it as was written.
    const std::string& Text() const;
    const std::vector<std::string>& Tags() const;

    /// The texts to choose from; none while the story can continue.
    std::vector<std::string> Choices() const;
    void Choose(int index);
    /// Drops the call stack and the choices, and goes to "knot" or "knot.stitch".
    void GoTo(std::string_view path);

    /// Flows have a place in the story each, and share variables and counts. One is created on first use.
    void SwitchFlow(std::string_view name);
    void SwitchToDefaultFlow();
    /// Does nothing for an unknown flow. Removing the current one returns to the default flow.
    void RemoveFlow(std::string_view name);

    /// Global variables. An undeclared name is an error.
    Value GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, const Value& value);

    /// An unbound function runs the ink function of the same name. A name that the story never calls is ignored.
    void Bind(std::string_view name, Function function, Lookahead lookahead = Lookahead::Unsafe);
    /// Hears of slips that the story survives, such as reading a temporary variable before it is set.
    void OnWarning(std::function<void(const std::string& message)> listener);
    /// A line that takes more steps than this is taken for an endless loop, and fails.
    void SetStepLimit(std::uint64_t steps);

    /// All flows, variables and counts as JSON. It goes by names, so it still loads after the story has grown.
    std::string SaveState() const;
    void LoadState(std::string_view json);
    /// Returns to the beginning, keeping the bindings and the first seed.
    void Reset();

private:
    struct Play;
    std::unique_ptr<Play> _play;
};

}  // namespace ink
