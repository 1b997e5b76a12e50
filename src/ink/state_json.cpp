/*
 * Turns a state into JSON text and back. Going out, overloads of `Write` descend from the state
 * through flows, threads and frames to single values. Coming in, `Reader` follows the same shape
 * over a state that already holds values, so globals and counts absent from the JSON keep what
 * they had there. On the way down it keeps a trail of the parts it is in, which `ReadState` adds
 * to the message of a refusal.
 */
#include "ink/state_json.h"

#include <exception>
#include <utility>

#include "ink/json.h"

namespace ink {
namespace {

using Json = nlohmann::json;

// Reading demands exactly this number, so raising it turns away the saves already made.
constexpr int kStateVersion = 1;

/// Turns a state into JSON.
class Writer {
public:
    explicit Writer(const Program& program) : _program(program) {}

    Json Write(const State& state) const {
        Json json;
        json["version"] = kStateVersion;
        json["flow"] = state.flowName;
        // The current flow is stored beside the parked ones, and `flow` above is what tells which
        // of them it was.
        json["flows"][state.flowName] = Write(state.flow, state.line);
        for (const auto& [name, other] : state.otherFlows) json["flows"][name] = Write(other.flow, other.line);
        json["globals"] = Globals(state);
        // Both arguments refer into the same object. Adding the second member does not invalidate
        // the first reference, because `nlohmann::json` keeps its objects in a `std::map`.
        WriteVisits(state, json["visits"], json["lastTurns"]);
        json["turn"] = state.turn;
        json["seed"] = state.dice.seed;
        json["lastRoll"] = state.dice.lastRoll;
        return json;
    }

private:
    Json Globals(const State& state) const {
        Json json = Json::object();
        for (NameId name = 0; name < _program.variableNames.Size(); ++name) {
            if (const auto& value = state.globals[name]) json[_program.variableNames[name]] = Write(*value);
        }
        return json;
    }

    void WriteVisits(const State& state, Json& counts, Json& lastTurns) const {
        // Both must become objects even if nothing was visited: an untouched member would be
        // written as null, where the reader asks for an object. Zero counts and turns of `kNone`
        // are then left out, which keeps the save small.
        counts = lastTurns = Json::object();
        for (ContainerId id = 0; id < _program.containers.size(); ++id) {
            const Visits& visits = state.visits[id];
            if (visits.count != 0) counts[PathOf(id)] = visits.count;
            if (visits.lastTurn != kNone) lastTurns[PathOf(id)] = visits.lastTurn;
        }
    }

    Json Write(const Flow& flow, const Line& line) const {
        // Each inner pair starts with a string, which is how `nlohmann::json` knows to build an
        // object from the braces and not an array.
        return {{"threads", WriteAll(flow.threads)},
                {"operands", WriteAll(flow.operands.Values())},
                {"choices", WriteAll(flow.choices)},
                {"text", line.text},
                {"tags", line.tags}};
    }

    Json Write(const Choice& choice) const {
        return {{"text", choice.text},
                {"target", PathOf(choice.target)},
                {"fallback", choice.isFallback},
                {"thread", Write(choice.thread)}};
    }

    Json Write(const CallStack& thread) const {
        Json json;
        // Temporaries are asked for by a depth that counts from 1, hence the increment before use:
        // the bottom frame gets `Temporaries(1)`, the next one `Temporaries(2)`. The frames are
        // written bottom first, and `ReadThread` relies on that order to push them again.
        for (std::int32_t depth = 0; const Frame& frame : thread.Frames()) {
            json["frames"].push_back(Write(frame, thread.Temporaries(++depth)));
        }
        if (thread.cameFrom != kNone) json["cameFrom"] = PathOf(thread.cameFrom);
        return json;
    }

    Json Write(const Frame& frame, std::span<const Temporary> temporaries) const {
        Json json = {{"function", frame.kind == Frame::Kind::Function},
                     {"inExpression", frame.inExpression},
                     {"temporaries", Json::object()}};
        // `kNone` is shown by leaving the member out, here and for `outputStart`; the reader turns
        // the absence back into `kNone`.
        if (frame.position != kNone) json["position"] = _program.PathOf(frame.position);
        if (frame.outputStart != kNone) json["outputStart"] = frame.outputStart;
        for (const auto& [name, value] : temporaries) json["temporaries"][_program.variableNames[name]] = Write(value);
        return json;
    }

    Json Write(const Datum& value) const {
        switch (value.GetType()) {
            // Leaves the switch and becomes null, which `ReadDatum` reads as a default `Datum`.
            case Datum::Type::Void: break;
            case Datum::Type::Bool: return value.As<bool>();
            case Datum::Type::Int: return value.As<std::int32_t>();
            // The library writes a whole float with its fraction, 2 as `2.0`, so it comes back as
            // a float and not as an int.
            case Datum::Type::Float: return value.As<float>();
            case Datum::Type::Text: return value.As<Text>().chars;
            case Datum::Type::List: return Write(value.As<List>());
            case Datum::Type::DivertTarget: return {{"target", _program.PathOf(value.As<DivertTarget>().address)}};
            case Datum::Type::Reference: return Write(value.As<Reference>());
        }
        return nullptr;
    }

    Json Write(const List& list) const {
        Json json = {{"items", Json::array()}, {"origins", Json::array()}};
        for (const ItemId item : list.items) json["items"].push_back(_program.lists.FullName(item));
        // The origins are stored separately because an emptied list has no items left to tell them
        // by.
        for (const ListId origin : _program.lists.Origins(list)) {
            json["origins"].push_back(_program.lists.ListName(origin));
        }
        return json;
    }

    Json Write(const Reference& reference) const {
        return {{"variable", _program.variableNames[reference.name]}, {"frame", reference.frame}};
    }

    Json WriteAll(const auto& elements) const {
        Json json = Json::array();
        for (const auto& element : elements) json.push_back(Write(element));
        return json;
    }

    std::string PathOf(ContainerId id) const { return _program.PathOf(_program.containers[id].entry); }

    const Program& _program;
};

/// Trusts nothing: whatever it accepts, the interpreter can run safely.
class Reader {
public:
    explicit Reader(const Program& program) : _program(program) {}

    void Read(const Json& json, State& state) {
        // Comes first, so that a save of another version is refused for that reason and not for
        // some field that it lacks.
        if (IntegerField<int>(json, "version") != kStateVersion) throw Error("not a version that this game reads");
        ReadFlows(json, state);
        ReadGlobals(json, state);
        ReadVisits(json, "visits", &Visits::count, state);
        ReadVisits(json, "lastTurns", &Visits::lastTurn, state);
        state.turn = IntegerField<std::uint32_t>(json, "turn");
        state.dice.seed = IntegerField<std::int32_t>(json, "seed");
        state.dice.lastRoll = IntegerField<std::int32_t>(json, "lastRoll");
    }

    /// The part that was being read when a refusal was thrown, such as `flows[""].threads[0]`; empty at the top.
    std::string Where() const {
        std::string where;
        for (const std::string& part : _place) where += part;
        return where;
    }

private:
    /// Names a part of the state from here to the end of the scope, for a refusal. One that ends with an exception
    /// leaves its name in place, so that the refusal can say where it arose.
    class Step {
    public:
        // The name goes on the trail here and comes off in the destructor, so steps must end in
        // the reverse of the order they began in, as local variables do.
        Step(const Reader& reader, std::string part) : _place(reader._place) { _place.push_back(std::move(part)); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() {
            // More exceptions in flight than at the start mean that this scope is being left by a
            // throw. Comparing with the earlier count, and not with zero, also works if the reader
            // is run while another exception unwinds.
            if (std::uncaught_exceptions() == _exceptions) _place.pop_back();
        }

    private:
        std::vector<std::string>& _place;
        int _exceptions = std::uncaught_exceptions();
    };

    // The dot is left out at the top of the trail: entering `flows`, the key `a`, `threads` and
    // the index 0 gives `flows["a"].threads[0]`. The step is built directly in the caller's
    // variable, so it needs no copy constructor.
    Step Enter(std::string_view field) const { return {*this, (_place.empty() ? "" : ".") + std::string(field)}; }
    Step EnterKey(std::string_view key) const { return {*this, "[" + Quoted(key) + "]"}; }
    Step EnterIndex(std::size_t index) const { return {*this, "[" + std::to_string(index) + "]"}; }

    void ReadFlows(const Json& json, State& state) {
        const Json::object_t& flows = ObjectField(json, "flows");
        {
            // The enclosing block ends this step before `flow` is read, so a refusal about that
            // member is not placed inside `flows`.
            const Step all = Enter("flows");
            for (const auto& [name, flow] : flows) {
                const Step one = EnterKey(name);
                // Makes the named flow current, creating it if need be and parking the one before,
                // so the next two lines can fill `state.flow` and `state.line`. The last flow read
                // stays current until the switch at the end.
                state.SwitchFlow(name, _program);
                state.flow = ReadFlow(flow);
                state.line = {StringField(flow, "text"), ReadTags(flow)};
            }
        }
        const std::string& current = StringField(json, "flow");
        // Without this check the switch below would quietly create a flow at the story's
        // beginning.
        if (!flows.contains(current)) throw Error("there is no flow " + Quoted(current));
        state.SwitchFlow(current, _program);
    }

    void ReadGlobals(const Json& json, State& state) const {
        const Json::object_t& globals = ObjectField(json, "globals");
        const Step all = Enter("globals");
        for (const auto& [name, value] : globals) {
            const Step one = EnterKey(name);
            const NameId id = _program.variableNames.Find(name);
            // The program also knows names that are not globals. Only a declared global already
            // has a value in the state, so the second test drops a saved name that is no longer
            // one.
            if (id != kNone && state.globals[id]) state.globals.Edit(id) = ReadDatum(value);
        }
    }

    std::vector<std::string> ReadTags(const Json& json) const {
        std::vector<std::string> tags;
        for (const Json& tag : ArrayField(json, "tags")) tags.push_back(ToString(tag, "a tag"));
        return tags;
    }

    // The pointer to member lets one method fill both the counts and the last turns. The value
    // under a path that leads to no container is skipped unchecked.
    void ReadVisits(const Json& json, const char* key, std::uint32_t Visits::*field, State& state) const {
        const Json::object_t& visits = ObjectField(json, key);
        const Step all = Enter(key);
        for (const auto& [path, value] : visits) {
            const Step one = EnterKey(path);
            const ContainerId id = FindContainer(path);
            if (id != kNone) state.visits.Edit(id).*field = ToInteger<std::uint32_t>(value, "the number");
        }
    }

    Flow ReadFlow(const Json& json) const {
        Flow flow(kNone);
        // The constructor has put in a thread of its own, which would otherwise run along with the
        // saved ones.
        flow.threads.clear();
        ForEach(json, "threads", [&](const Json& thread) { flow.threads.push_back(ReadThread(thread)); });
        // `Flow::Thread` and `Flow::Position` take the last thread without looking whether there
        // is one.
        if (flow.threads.empty()) throw Error("a flow has no thread");
        ForEach(json, "operands", [&](const Json& operand) { flow.operands.Push(ReadDatum(operand)); });
        ForEach(json, "choices", [&](const Json& choice) { flow.choices.push_back(ReadChoice(choice)); });
        return flow;
    }

    /// Reads each element of the array that is the member `key`, naming its place.
    void ForEach(const Json& json, const char* key, const auto& read) const {
        // Looked up before the step begins, so a refusal of the array itself is placed in the part
        // that should hold it, and one of an element at its index.
        const Json::array_t& elements = ArrayField(json, key);
        const Step all = Enter(key);
        for (std::size_t index = 0; index < elements.size(); ++index) {
            const Step one = EnterIndex(index);
            read(elements[index]);
        }
    }

    Choice ReadChoice(const Json& json) const {
        // Two things can go wrong here: the path may be unknown, which `ReadPlace` refuses, or it
        // may lead to a place that is not a container, which the next line refuses.
        const ContainerId target = _program.ContainerAt(ReadPlace(json, "target"));
        if (target == kNone) throw Error("a choice cannot lead to " + Quoted(StringField(json, "target")));
        // The call stack is a placeholder until the saved thread is read below, inside a step of
        // its own so that a refusal there names `thread`.
        Choice choice{StringField(json, "text"), target, BoolField(json, "fallback"), CallStack(kNone)};
        const Step thread = Enter("thread");
        choice.thread = ReadThread(Field(json, "thread"));
        return choice;
    }

    CallStack ReadThread(const Json& json) const {
        CallStack thread(kNone);
        bool isFirst = true;
        ForEach(json, "frames", [&](const Json& frame) {
            const Frame::Kind kind = BoolField(frame, "function") ? Frame::Kind::Function : Frame::Kind::Tunnel;
            const bool hasStart = frame.contains("outputStart");
            // A new `CallStack` already has its bottom frame, so the first element fills that one
            // and each later element pushes another. With two saved frames there is one `Push`,
            // and the stack ends up two deep.
            if (!std::exchange(isFirst, false)) {
                thread.Push(kind, hasStart ? IntegerField<std::uint32_t>(frame, "outputStart") : kNone);
            }
            ReadTopFrame(frame, thread);
        });
        // Still true only if the array was empty.
        if (isFirst) throw Error("a thread has no frame");
        // A container that the story has lost is no error here, unlike a lost position: the thread
        // can run without knowing where it came from.
        if (json.contains("cameFrom")) thread.cameFrom = FindContainer(StringField(json, "cameFrom"));
        return thread;
    }

    void ReadTopFrame(const Json& json, CallStack& thread) const {
        // With `kNone` in the top frame of its last thread, a flow cannot continue, which is how a
        // save made at a choice point comes back.
        thread.Top().position = json.contains("position") ? ReadPlace(json, "position") : kNone;
        thread.Top().inExpression = BoolField(json, "inExpression");
        const Json::object_t& temporaries = ObjectField(json, "temporaries");
        const Step all = Enter("temporaries");
        for (const auto& [name, value] : temporaries) {
            const Step one = EnterKey(name);
            const NameId id = _program.variableNames.Find(name);
            // Adds to the frame on top, so a frame's temporaries must be read before the next
            // frame is pushed. JSON keys are unique within the parsed object, so no name is added
            // twice.
            if (id != kNone) thread.AddTemporary(id, ReadDatum(value));
        }
    }

    Datum ReadDatum(const Json& json) const {
        if (json.is_null()) return {};
        if (json.is_boolean()) return json.get<bool>();
        // Must be tested before `is_number`, which is true for floats too: `2.0` becomes a float
        // here, and `2` goes on to the next line as an int.
        if (json.is_number_float()) return ToFiniteFloat(json.get<double>());
        if (json.is_number()) return ToInteger<std::int32_t>(json, "the number");
        if (json.is_string()) return Text{json.get<std::string>()};
        if (!json.is_object()) Refuse(json, "the value", "a value of the story");
        // Objects carry no type tag. The member `target` marks a divert target and `variable` a
        // reference; what has neither is read as a list.
        if (json.contains("target")) return DivertTarget{ReadPlace(json, "target")};
        if (json.contains("variable")) return ReadReference(json);
        return ReadList(json);
    }

    Reference ReadReference(const Json& json) const {
        const std::string& variable = StringField(json, "variable");
        const NameId name = _program.variableNames.Find(variable);
        if (name == kNone) throw Error("unknown variable " + Quoted(variable));
        return {name, IntegerField<std::int32_t>(json, "frame")};
    }

    List ReadList(const Json& json) const {
        List list;
        for (const Json& name : ArrayField(json, "items")) {
            list.Add(_program.lists.FindItem(ToString(name, "a name in \"items\"")));
        }
        for (const Json& name : ArrayField(json, "origins")) {
            list.AddOrigin(_program.lists.FindList(ToString(name, "a name in \"origins\"")));
        }
        return list;
    }

    /// The place in the story that is the member `key`.
    Address ReadPlace(const Json& json, const char* key) const {
        const std::string& path = StringField(json, key);
        const Address address = _program.Find(path);
        if (address == kNone) throw Error("unknown path " + Quoted(path) + " in " + Quoted(key));
        return address;
    }

    // Leaves an unknown path to the caller, where `ReadPlace` would throw.
    ContainerId FindContainer(std::string_view path) const { return _program.ContainerAt(_program.Find(path)); }

    const Program& _program;
    // Mutable because the reading methods are const and yet extend the trail.
    mutable std::vector<std::string> _place;
};

}  // namespace

std::string WriteState(const State& state, const Program& program) {
    // A string from the game need not be valid UTF-8, and must not make saving fail.
    return Writer(program).Write(state).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// `initial` is the caller's copy to give away. If reading throws halfway, the half-filled state is
// dropped with it and the state in play is untouched.
State ReadState(std::string_view json, State initial, const Program& program) {
    // Declared outside the `try` so that its trail can still be read in the handler, after the
    // steps have unwound.
    Reader reader(program);
    try {
        reader.Read(ParseJson<Json>(json), initial);
    } catch (const std::exception& error) {
        const std::string where = reader.Where().empty() ? "" : " (in " + reader.Where() + ")";
        throw Error(std::string("cannot load the story state: ") + error.what() + where);
    }
    return initial;
}

}  // namespace ink
