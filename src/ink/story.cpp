/*
 * Implements the public `Story` on top of one heap-allocated `Play`, which ties the shared program
 * to the host's functions, the state and the runner. Requests are checked first and then handed to
 * the runner or applied to the state. While `Continue` runs, a flag turns away calls from external
 * functions that would move or replace the story under the runner.
 */
#include "ink/story.h"

#include <utility>

#include "ink/loader.h"
#include "ink/runner.h"
#include "ink/state_json.h"

namespace ink {
namespace {

/// The state before the first line, with the globals declared.
State InitialState(const Program& program, const Host& host, std::int32_t seed) {
    State state(program, seed);
    const Address declarations = program.Find("global decl");
    if (declarations == kNone) return state;

    // The declarations are run as if they were the story's flow, by a runner of their own. The
    // real beginning is put back afterwards, so what remains is the globals they set.
    const Flow beginning = std::exchange(state.flow, Flow(declarations));
    Runner(program, state, host).RunLine();
    state.flow = beginning;
    return state;
}

}  // namespace

std::shared_ptr<const Program> Build(std::string_view json) {
    return std::make_shared<const Program>(LoadProgram(json));
}

/// All that changes while a story is played.
struct Story::Play {
    // Members are initialized in the order of their declaration, and each needs those before it:
    // `host` the program's names, `initial` the host, `runner` all of them. The runner keeps
    // references to its neighbours, so a `Play` must stay where it was allocated.
    Play(std::shared_ptr<const Program> built, std::int32_t seed)
        : program(std::move(built)),
          host{.bindings = std::vector<Host::Binding>(program->externalNames.Size())},
          initial(InitialState(*program, host, seed)),
          state(initial),
          runner(*program, state, host) {}

    void RequireIdle() const {
        if (running) throw Error("an external function may use the story's variables, and nothing else of it");
    }

    NameId Global(std::string_view name) const {
        const NameId id = program->variableNames.Find(name);
        // A known name may belong to something other than a global, in which case it has no value
        // here.
        if (id == kNone || !state.globals[id]) throw Error("undeclared variable \"" + std::string(name) + "\"");
        return id;
    }

    const std::shared_ptr<const Program> program;
    Host host;
    const State initial;
    State state;
    Runner runner;
    bool running = false;
};

Story::Story(std::shared_ptr<const Program> program, std::int32_t seed)
    : _play(std::make_unique<Play>(std::move(program), seed)) {}

// Defaulted here, where `Play` is complete, as `std::unique_ptr` needs for deleting it. A story
// that was moved from has no `Play` and can only be assigned to or destroyed.
Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;
Story::~Story() = default;

bool Story::CanContinue() const {
    return _play->state.flow.CanContinue();
}

const std::string& Story::Continue() {
    _play->RequireIdle();
    if (!CanContinue()) throw Error("the story cannot continue: it is at a choice point or at its end");

    // Clears the flag even when `RunLine` throws; otherwise one fault would make the story refuse
    // nearly every later request. The assignment yields a reference to the flag, which the guard
    // then holds.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } const running{_play->running = true};
    _play->runner.RunLine();
    return Text();
}

const std::string& Story::Text() const {
    // Refers into the state, so the text changes with the next line or a switch of flow.
    return _play->state.line.text;
}

const std::vector<std::string>& Story::Tags() const {
    return _play->state.line.tags;
}

std::vector<std::string> Story::Choices() const {
    std::vector<std::string> texts;
    if (CanContinue()) return texts;
    for (const Choice& choice : _play->state.flow.choices) {
        if (!choice.isFallback) texts.push_back(choice.text);
    }
    return texts;
}

void Story::Choose(int index) {
    _play->RequireIdle();
    int shown = 0;
    if (!CanContinue()) {
        for (Choice& choice : _play->state.flow.choices) {
            // Counts shown choices only, to match `Choices`. With a fallback, A and B on offer,
            // index 1 skips the fallback uncounted, passes A as 0 and takes B.
            if (!choice.isFallback && shown++ == index) return _play->runner.Choose(std::move(choice));
        }
    }
    throw Error("there is no choice with index " + std::to_string(index) + " among " + std::to_string(shown));
}

void Story::GoTo(std::string_view path) {
    _play->RequireIdle();
    const Address address = path.empty() ? kNone : _play->program->Find(path);
    if (address == kNone) throw Error("unknown path \"" + std::string(path) + "\"");
    _play->runner.GoTo(address);
}

void Story::SwitchFlow(std::string_view name) {
    _play->RequireIdle();
    _play->state.SwitchFlow(name, *_play->program);
}

void Story::SwitchToDefaultFlow() {
    SwitchFlow(State::kDefaultFlow);
}

void Story::RemoveFlow(std::string_view name) {
    _play->RequireIdle();
    if (name == State::kDefaultFlow) throw Error("the default flow cannot be removed");
    // `otherFlows` holds only parked flows, so the current one has to be parked by a switch before
    // it can be erased.
    if (name == _play->state.flowName) SwitchToDefaultFlow();
    _play->state.otherFlows.erase(std::string(name));
}

Value Story::GetVariable(std::string_view name) const {
    return ToValue(*_play->state.globals[_play->Global(name)], *_play->program);
}

void Story::SetVariable(std::string_view name, const Value& value) {
    // Going through `Edit` saves the old value while a recording is on, so a write from an
    // external function can be taken back.
    _play->state.globals.Edit(_play->Global(name)) = ToDatum(value);
}

void Story::Bind(std::string_view name, Function function, Lookahead lookahead) {
    // Replacing a function from within its own call would destroy it while it runs.
    _play->RequireIdle();
    const NameId id = _play->program->externalNames.Find(name);
    if (id != kNone) _play->host.bindings[id] = {std::move(function), lookahead};
}

void Story::OnWarning(std::function<void(const std::string& message)> listener) {
    _play->RequireIdle();
    _play->host.onWarning = std::move(listener);
}

void Story::SetStepLimit(std::uint64_t steps) {
    _play->host.stepLimit = steps;
}

std::string Story::SaveState() const {
    _play->RequireIdle();
    return WriteState(_play->state, *_play->program);
}

void Story::LoadState(std::string_view json) {
    _play->RequireIdle();
    // Assigned in place, because the runner refers to this very object. If `ReadState` throws, the
    // assignment does not happen and play goes on from the old state.
    _play->state = ReadState(json, _play->initial, *_play->program);
}

void Story::Reset() {
    _play->RequireIdle();
    _play->state = _play->initial;
}

}  // namespace ink
