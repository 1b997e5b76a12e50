#include "ink/state_json.h"

#include "ink/json.h"

namespace ink {
namespace {

using Json = nlohmann::json;

constexpr int kStateVersion = 1;

/// Turns a state into JSON.
class Writer {
public:
    explicit Writer(const Program& program) : _program(program) {}

    Json Write(const State& state) const {
        Json json;
        json["version"] = kStateVersion;
        json["flow"] = state.flowName;
        json["flows"][state.flowName] = Write(state.flow, state.line);
        for (const auto& [name, other] : state.otherFlows) json["flows"][name] = Write(other.flow, other.line);
        json["globals"] = Globals(state);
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
        counts = lastTurns = Json::object();
        for (ContainerId id = 0; id < _program.containers.size(); ++id) {
            const Visits& visits = state.visits[id];
            if (visits.count != 0) counts[PathOf(id)] = visits.count;
            if (visits.lastTurn != kNone) lastTurns[PathOf(id)] = visits.lastTurn;
        }
    }

    Json Write(const Flow& flow, const Line& line) const {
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
        if (frame.position != kNone) json["position"] = _program.PathOf(frame.position);
        if (frame.outputStart != kNone) json["outputStart"] = frame.outputStart;
        for (const auto& [name, value] : temporaries) json["temporaries"][_program.variableNames[name]] = Write(value);
        return json;
    }

    Json Write(const Datum& value) const {
        switch (value.GetType()) {
            case Datum::Type::Void: break;
            case Datum::Type::Bool: return value.As<bool>();
            case Datum::Type::Int: return value.As<std::int32_t>();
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
        if (Section(json, "version") != kStateVersion) throw Error("not a version that this game reads");
        ReadFlows(json, state);
        for (const auto& [name, value] : ToObject(Section(json, "globals"))) {
            const NameId id = _program.variableNames.Find(name);
            if (id != kNone && state.globals[id]) state.globals.Edit(id) = ReadDatum(value);
        }
        ReadVisits(Section(json, "visits"), &Visits::count, state);
        ReadVisits(Section(json, "lastTurns"), &Visits::lastTurn, state);
        state.turn = ToInteger<std::uint32_t>(Section(json, "turn"));
        state.dice.seed = ToInteger<std::int32_t>(Section(json, "seed"));
        state.dice.lastRoll = ToInteger<std::int32_t>(Section(json, "lastRoll"));
    }

    /// The top-level key that is being read.
    std::string_view Where() const { return _section; }

private:
    const Json& Section(const Json& json, const char* key) {
        _section = key;
        return json.at(key);
    }

    void ReadFlows(const Json& json, State& state) {
        for (const auto& [name, flow] : ToObject(Section(json, "flows"))) {
            state.SwitchFlow(name, _program);
            state.flow = ReadFlow(flow);
            state.line = {ToString(flow.at("text")), flow.at("tags").get<std::vector<std::string>>()};
        }
        const std::string& current = ToString(Section(json, "flow"));
        if (!json.at("flows").contains(current)) throw Error("there is no flow \"" + current + "\"");
        state.SwitchFlow(current, _program);
    }

    void ReadVisits(const Json& json, std::uint32_t Visits::*field, State& state) const {
        for (const auto& [path, value] : ToObject(json)) {
            const ContainerId id = FindContainer(path);
            if (id != kNone) state.visits.Edit(id).*field = ToInteger<std::uint32_t>(value);
        }
    }

    Flow ReadFlow(const Json& json) const {
        Flow flow(kNone);
        flow.threads.clear();
        for (const Json& thread : ToArray(json.at("threads"))) flow.threads.push_back(ReadThread(thread));
        if (flow.threads.empty()) throw Error("a flow has no thread");
        for (const Json& operand : ToArray(json.at("operands"))) flow.operands.Push(ReadDatum(operand));
        for (const Json& choice : ToArray(json.at("choices"))) flow.choices.push_back(ReadChoice(choice));
        return flow;
    }

    Choice ReadChoice(const Json& json) const {
        const ContainerId target = _program.ContainerAt(ReadPlace(json.at("target")));
        if (target == kNone) throw Error("a choice cannot lead to " + json.at("target").dump());
        return {ToString(json.at("text")), target, json.at("fallback").get<bool>(), ReadThread(json.at("thread"))};
    }

    CallStack ReadThread(const Json& json) const {
        const Json::array_t& frames = ToArray(json.at("frames"));
        if (frames.empty()) throw Error("a thread has no frame");
        CallStack thread(kNone);
        for (const Json& frame : frames) {
            const Frame::Kind kind = frame.at("function").get<bool>() ? Frame::Kind::Function : Frame::Kind::Tunnel;
            const bool hasStart = frame.contains("outputStart");
            if (&frame != &frames.front()) {
                thread.Push(kind, hasStart ? ToInteger<std::uint32_t>(frame.at("outputStart")) : kNone);
            }
            ReadTopFrame(frame, thread);
        }
        if (json.contains("cameFrom")) thread.cameFrom = FindContainer(ToString(json.at("cameFrom")));
        return thread;
    }

    void ReadTopFrame(const Json& json, CallStack& thread) const {
        thread.Top().position = json.contains("position") ? ReadPlace(json.at("position")) : kNone;
        thread.Top().inExpression = json.at("inExpression").get<bool>();
        for (const auto& [name, value] : ToObject(json.at("temporaries"))) {
            const NameId id = _program.variableNames.Find(name);
            if (id != kNone) thread.AddTemporary(id, ReadDatum(value));
        }
    }

    Datum ReadDatum(const Json& json) const {
        if (json.is_null()) return {};
        if (json.is_boolean()) return json.get<bool>();
        if (json.is_number_float()) return ToFiniteFloat(json.get<double>());
        if (json.is_number()) return ToInteger<std::int32_t>(json);
        if (json.is_string()) return Text{ToString(json)};
        if (json.contains("target")) return DivertTarget{ReadPlace(json.at("target"))};
        if (json.contains("variable")) return ReadReference(json);
        return ReadList(json);
    }

    Reference ReadReference(const Json& json) const {
        const NameId name = _program.variableNames.Find(ToString(json.at("variable")));
        if (name == kNone) throw Error("unknown variable " + json.at("variable").dump());
        return {name, ToInteger<std::int32_t>(json.at("frame"))};
    }

    List ReadList(const Json& json) const {
        List list;
        for (const Json& name : ToArray(json.at("items"))) list.Add(_program.lists.FindItem(ToString(name)));
        for (const Json& name : ToArray(json.at("origins"))) list.AddOrigin(_program.lists.FindList(ToString(name)));
        return list;
    }

    Address ReadPlace(const Json& path) const {
        const Address address = _program.Find(ToString(path));
        if (address == kNone) throw Error("unknown path " + path.dump());
        return address;
    }

    ContainerId FindContainer(std::string_view path) const { return _program.ContainerAt(_program.Find(path)); }

    const Program& _program;
    std::string_view _section;
};

}  // namespace

std::string WriteState(const State& state, const Program& program) {
    // A string from the game need not be valid UTF-8, and must not make saving fail.
    return Writer(program).Write(state).dump(-1, ' ', false, Json::error_handler_t::replace);
}

State ReadState(std::string_view json, State initial, const Program& program) {
    Reader reader(program);
    try {
        reader.Read(ParseJson<Json>(json), initial);
    } catch (const std::exception& error) {
        const std::string where = reader.Where().empty() ? "" : " (in \"" + std::string(reader.Where()) + "\")";
        throw Error(std::string("cannot load the story state: ") + error.what() + where);
    }
    return initial;
}

}  // namespace ink
