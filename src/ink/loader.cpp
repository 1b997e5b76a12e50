/*
 * Turns a JSON tree into one flat run of instructions, with tables of containers, constants and
 * names beside it. The first pass declares the lists, then walks the containers from the root:
 * each adds an Enter, and each element that is not an array adds one translated instruction. Named
 * children wait in `_outOfLine`, and `_paths` collects instructions whose target may not have an
 * address yet. Link then fills in those operands, and ResolveNames matches the names met on the
 * way with list items and knots. Addresses are indexes into `_program.code`, so the code is only
 * appended to.
 */
#include "ink/loader.h"

#include <deque>
#include <map>
#include <numeric>

#include "ink/json.h"
#include "ink/operators.h"

namespace ink {
namespace {

// The order of a list's items matters, so objects keep the order of their keys.
using Json = nlohmann::ordered_json;

constexpr int kOldestVersion = 18;
constexpr int kNewestVersion = 20;

// The bits of a container's "#f".
constexpr int kCountVisits = 1;
constexpr int kCountTurns = 2;
constexpr int kCountAtStartOnly = 4;

const std::map<std::string_view, Op> kCommands = {
    {"nop", Op::Nothing},
    {"<>", Op::Glue},
    {"out", Op::Print},
    {"str", Op::BeginString},
    {"/str", Op::EndString},
    {"ev", Op::BeginExpression},
    {"/ev", Op::EndExpression},
    {"du", Op::Duplicate},
    {"pop", Op::Drop},
    {"~ret", Op::ReturnFromFunction},
    {"->->", Op::ReturnFromTunnel},
    {"thread", Op::StartThread},
    {"done", Op::Done},
    {"end", Op::End},
    {"readc", Op::ReadCountOfTarget},
    {"turns", Op::TurnsSince},
    {"turn", Op::Turns},
    {"choiceCnt", Op::ChoiceCount},
    {"visit", Op::SequenceIndex},
    {"seq", Op::ShuffleIndex},
    {"rnd", Op::Random},
    {"srnd", Op::SeedRandom},
    {"listInt", Op::ListFromInt},
    {"range", Op::ListRange},
    {"lrnd", Op::ListRandom},
};

constexpr std::pair<const char*, Op> kDiverts[] = {
    {"->", Op::Divert}, {"f()", Op::CallFunction}, {"->t->", Op::CallTunnel}};

// Null when the key is missing, and also when the value is not an object, because find then gives
// end(). LayOut counts on this when it asks a null last element for "#n".
const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Presence is enough unless the value is exactly false: a missing key and false give false, while
// true or a number, even 0, gives true.
bool IsSet(const Json& object, const char* key) {
    const Json* flag = Member(object, key);
    return flag && *flag != false;
}

/// Works in two passes: lays out every container, then links the instructions that hold a path.
class Loader {
public:
    Program Load(const Json& story) {
        CheckVersion(story);
        // Lists come before any content, since ReadList and WithText look names up in the catalog
        // while instructions are built.
        if (const Json* lists = Member(story, "listDefs")) DeclareLists(*lists);

        _outOfLine.push_back({&Field(story, "root"), kNone, {}});
        for (; !_outOfLine.empty(); _outOfLine.pop_front()) {
            // A reference into the deque stays valid while LayOut appends further children at the
            // back; the entry is popped only after its layout is done.
            const Nested& next = _outOfLine.front();
            LayOut(*next.json, next.parent, next.name);
            _program.code.push_back({.op = Op::EndOfContent});
        }

        for (const auto& [address, path] : _paths) Link(address, path);
        ResolveNames();
        return std::move(_program);
    }

private:
    // `json` points into the parsed story, which must stay alive and unchanged until Load returns.
    struct Nested {
        const Json* json;
        ContainerId parent;
        std::string name;
    };

    static void CheckVersion(const Json& story) {
        const int version = IntegerField<int>(story, "inkVersion");
        if (version < kOldestVersion || version > kNewestVersion) {
            throw Error("\"inkVersion\" is " + std::to_string(version) + ", not " + std::to_string(kOldestVersion) +
                        " to " + std::to_string(kNewestVersion));
        }
    }

    void DeclareLists(const Json& lists) {
        for (const auto& [name, items] : ToObject(lists, "\"listDefs\"")) {
            const ListId list = _program.lists.Declare(name);
            for (const auto& [item, value] : ToObject(items, "the list " + Quoted(name))) {
                _program.lists.DeclareItem(list, item,
                                           ToInteger<std::int32_t>(value, "the item " + Quoted(name + "." + item)));
            }
        }
    }

    Address Here() const { return static_cast<Address>(_program.code.size()); }

    /// A container is an array of its content, followed by null or by an object of attributes and named children.
    void LayOut(const Json& json, ContainerId parent, std::string name) {
        if (!json.is_array()) throw Error("the container \"" + name + "\" is not an array");
        // An empty array has no last element to read, so it is laid out as [null]. That temporary
        // may go away afterwards: null attributes leave no pointer to it in `_outOfLine`.
        if (json.empty()) return LayOut(Json::array({nullptr}), parent, std::move(name));
        const Json& attributes = json.back();
        if (const Json* ownName = Member(attributes, "#n"); ownName && name.empty()) {
            if (!ownName->is_string()) throw Error(In("a container's \"#n\" is " + Describe(*ownName), parent));
            name = ownName->get<std::string>();
        }
        const ContainerId id = AddContainer(parent, name);

        // Stops before the last element, the attributes. `content` gets one address per element,
        // for a nested array that of its Enter. If ["^a", ["^b", null], null] starts at 10, its
        // Enter is at 10, "^a" at 11, the inner Enter at 12 and "^b" at 13, so the outer content
        // is 11, 12.
        for (auto element = json.begin(); element != json.end() - 1; ++element) {
            _program.containers[id].content.push_back(Here());
            if (element->is_array()) {
                LayOut(*element, id, {});
            } else {
                Emit(*element, id);
            }
        }
        if (!attributes.is_null()) ReadAttributes(attributes, id);
    }

    ContainerId AddContainer(ContainerId parent, const std::string& name) {
        const auto id = static_cast<ContainerId>(_program.containers.size());
        Container& container = _program.containers.emplace_back(Container{.parent = parent, .entry = Here()});
        _program.code.push_back({.op = Op::Enter, .operand = id, .container = parent});
        if (parent != kNone) {
            container.name = name;
            container.depth = _program.containers[parent].depth + 1;
            // A name repeated under one parent leads to the container added last.
            if (!name.empty()) _program.containers[parent].children[name] = id;
        }
        return id;
    }

    void ReadAttributes(const Json& attributes, ContainerId id) {
        if (!attributes.is_object()) {
            throw Error(In("the last element is " + Describe(attributes) + ", not null or an object", id));
        }
        try {
            for (const auto& [key, value] : attributes.get_ref<const Json::object_t&>()) {
                if (key == "#f") {
                    const int flags = ToInteger<int>(value, "\"#f\"");
                    Container& container = _program.containers[id];
                    container.countsVisits = flags & kCountVisits;
                    container.countsTurns = flags & kCountTurns;
                    container.countsAtStartOnly = flags & kCountAtStartOnly;
                } else if (key != "#n") {
                    // Only queued here, so its code lies outside this container's. LayOut checks
                    // later that it is an array; "#n" is left out because LayOut has read it
                    // already.
                    _outOfLine.push_back({&value, id, key});
                }
            }
        } catch (const Error& error) {
            throw Error(In(error.what(), id));
        }
    }

    /// The message, with the path of the container after it.
    std::string In(const std::string& message, ContainerId id) const {
        const std::string path = id == kNone ? "" : _program.PathOf(_program.containers[id].entry);
        return message + " (in " + (path.empty() ? "the root" : path) + ")";
    }

    void Emit(const Json& json, ContainerId container) {
        const Address address = Here();
        try {
            // Translate must append nothing to the code: WithPath records Here() as the address of
            // the instruction still being built.
            _program.code.push_back(Translate(json));
            _program.code.back().container = container;
        } catch (const std::exception& error) {
            // Fills `address`, which would otherwise be past the end of the code when Locate is
            // asked about it.
            _program.code.push_back({.container = container});
            throw Error(_program.Locate(error.what(), address));
        }
        if (_program.code.back().op == Op::ShuffleIndex) SeedShuffle(_program.containers[container]);
    }

    // The seed is the sum of the bytes of the container's path, so it depends on nothing but that
    // path. The bytes "ab" would give 97 + 98 = 195. Reading them as unsigned char keeps those
    // above 127 from counting as negative.
    void SeedShuffle(Container& container) const {
        const std::string path = _program.PathOf(container.entry);
        container.shuffleSeed =
            std::accumulate(path.begin(), path.end(), 0u, [](unsigned sum, unsigned char c) { return sum + c; });
    }

    Instruction Translate(const Json& json) {
        if (json.is_string()) return TranslateWord(json.get_ref<const std::string&>());
        if (json.is_object()) return TranslateObject(json);
        if (json.is_boolean()) return WithConstant(Op::Constant, json.get<bool>());
        if (!json.is_number()) throw Error("null is not content");
        // A whole number too large for an int is still a number.
        const double number = json.get<double>();
        // Only whole numbers within 32 bits become integers. 3000000000 is above INT32_MAX and
        // becomes a float, as does 2.0, which the JSON library stores as a floating-point number.
        const bool isInt = json.is_number_integer() && number >= INT32_MIN && number <= INT32_MAX;
        return WithConstant(Op::Constant, isInt ? Datum(json.get<std::int32_t>()) : Datum(ToFiniteFloat(number)));
    }

    Instruction TranslateWord(const std::string& word) {
        // The caret is tested first, so that text can't be taken for a command: "^done" is the
        // text "done", while "done" is Op::Done.
        if (word.starts_with('^')) return WithText(Op::Constant, word.substr(1));
        if (word == "\n") return WithText(Op::Constant, word);
        if (word == "void") return WithConstant(Op::Constant, {});
        if (const auto command = kCommands.find(word); command != kCommands.end()) return {.op = command->second};
        if (const auto op = FindOperator(word)) {
            return {.op = IsUnary(*op) ? Op::Unary : Op::Binary, .operand = static_cast<std::uint32_t>(*op)};
        }
        throw Error("unknown command \"" + word + "\"");
    }

    Instruction TranslateObject(const Json& json) {
        for (const auto& [key, op] : kDiverts) {
            if (Member(json, key)) return TranslateDivert(op, key, json);
        }
        if (Member(json, "x()")) return TranslateExternalCall(json);
        if (Member(json, "*")) return TranslateChoice(json);
        if (Member(json, "^->")) return WithPath(Op::Constant, json, "^->");
        if (Member(json, "CNT?")) return WithPath(Op::ReadCount, json, "CNT?");
        if (Member(json, "VAR?")) return WithName(Op::Read, json, "VAR?");
        if (Member(json, "^var")) return WithName(Op::Refer, json, "^var");

        // "re" turns both kinds of declaration into the same Assign: {"VAR=": "x"} declares a
        // global, {"VAR=": "x", "re": true} assigns to `x`.
        const bool reassigns = IsSet(json, "re");
        if (Member(json, "VAR=")) return WithName(reassigns ? Op::Assign : Op::DeclareGlobal, json, "VAR=");
        if (Member(json, "temp=")) return WithName(reassigns ? Op::Assign : Op::DeclareTemporary, json, "temp=");
        if (Member(json, "#")) return WithText(Op::Tag, StringField(json, "#"));
        if (json.contains("list")) return WithConstant(Op::Constant, ReadList(json));
        throw Error("unknown kind of object");
    }

    Instruction TranslateDivert(Op op, const char* key, const Json& json) {
        // With "var" the member holds a variable's name, which is interned at once; without it, a
        // path, which waits for Link.
        const bool throughVariable = IsSet(json, "var");
        Instruction divert = throughVariable ? WithName(op, json, key) : WithPath(op, json, key);
        if (throughVariable) divert.flags |= Instruction::kThroughVariable;
        if (IsSet(json, "c")) divert.flags |= Instruction::kConditional;
        return divert;
    }

    Instruction TranslateExternalCall(const Json& json) {
        Instruction call{.op = Op::CallExternal, .operand = _program.externalNames.Intern(StringField(json, "x()"))};
        if (Member(json, "exArgs")) call.argumentCount = IntegerField<std::uint16_t>(json, "exArgs");
        return call;
    }

    Instruction TranslateChoice(const Json& json) {
        Instruction choice = WithPath(Op::OfferChoice, json, "*");
        choice.flags = Member(json, "flg") ? IntegerField<std::uint8_t>(json, "flg") : Instruction::kOnceOnly;
        return choice;
    }

    // The number beside each item is not used, since the item's value comes from its declaration.
    // An unknown item is an error, but an unknown origin comes back as `kNone`, which AddOrigin
    // drops.
    List ReadList(const Json& json) const {
        List list;
        for (const auto& [name, value] : ObjectField(json, "list")) {
            const ItemId item = _program.lists.FindItem(name);
            if (item == kNone) throw Error("unknown list item \"" + name + "\"");
            list.Add(item);
        }
        if (const Json* origins = Member(json, "origins")) {
            for (const Json& name : ToArray(*origins, "\"origins\"")) {
                list.AddOrigin(_program.lists.FindList(ToString(name, "a name in \"origins\"")));
            }
        }
        return list;
    }

    std::uint32_t AddConstant(Datum value) {
        _program.constants.push_back(std::move(value));
        return static_cast<std::uint32_t>(_program.constants.size() - 1);
    }

    Instruction WithConstant(Op op, Datum value) { return {.op = op, .operand = AddConstant(std::move(value))}; }

    // Equal texts share one constant, which also carries the id of the list declared under that
    // name, or `kNone`. A tag and a piece of content may thus have the same operand.
    Instruction WithText(Op op, const std::string& text) {
        const auto [entry, isNew] = _texts.try_emplace(text);
        if (isNew) entry->second = AddConstant(Text{text, _program.lists.FindList(text)});
        return {.op = op, .operand = entry->second};
    }

    /// The instruction names the variable that is the member `key` of its object.
    Instruction WithName(Op op, const Json& json, const char* key) {
        return {.op = op, .operand = _program.variableNames.Intern(StringField(json, key))};
    }

    /// The instruction goes to the path that is the member `key` of its object.
    Instruction WithPath(Op op, const Json& json, const char* key) {
        _paths.emplace_back(Here(), StringField(json, key));
        return {.op = op};
    }

    /// A path that leads nowhere fails when the story reaches it, and leaves the rest of the story playable.
    void Link(Address address, std::string_view path) {
        Instruction& instruction = _program.code[address];
        const Address target = FindTarget(path, instruction.container);
        if (target != kNone) instruction.operand = OperandFor(instruction.op, target);
        // Catches both a path without a target, which counts on an operand that was never set
        // being `kNone`, and a target for which OperandFor gave `kNone`. The instruction then
        // becomes a Fail that carries its message.
        if (instruction.operand == kNone) {
            instruction.op = Op::Fail;
            instruction.operand = AddConstant(Text{"unknown path \"" + std::string(path) + "\""});
        }
    }

    Address FindTarget(std::string_view path, ContainerId container) const {
        // A relative path starts at the instruction, whose first step up leads to its container.
        if (path == ".^") return _program.containers[container].entry;
        // Cuts the first step, as `container` already is where it leads: ".^.^.2" is searched as
        // "^.2" from there.
        if (path.starts_with(".^.")) return _program.Find(path.substr(3), container);
        return _program.Find(path);
    }

    // What an operand means depends on the op: a choice or a read count holds a container id, a
    // constant the index of a new DivertTarget, and the rest the address that Landing gives.
    std::uint32_t OperandFor(Op op, Address target) {
        switch (op) {
            case Op::Constant: return AddConstant(DivertTarget{target});
            case Op::OfferChoice:
            case Op::ReadCount: return _program.ContainerAt(target);
            default: return _program.Landing(target);
        }
    }

    // Runs last, when all names are interned and the root's children are known. `fallbacks` is
    // indexed by external name, so the second loop adds an entry even for a function without a
    // knot: `kNone`.
    void ResolveNames() {
        _program.namedItems.resize(_program.variableNames.Size());
        for (NameId name = 0; name < _program.variableNames.Size(); ++name) {
            const ItemId item = _program.lists.FindItem(_program.variableNames[name]);
            if (item != kNone) _program.namedItems[name] = List{.items = {item}};
        }
        for (NameId name = 0; name < _program.externalNames.Size(); ++name) {
            const NameIndex& knots = _program.containers[Program::kRoot].children;
            _program.fallbacks.push_back(FindIn(knots, _program.externalNames[name]));
        }
    }

    Program _program;
    /// Containers that only a path leads to, waiting for their turn to be laid out.
    std::deque<Nested> _outOfLine;
    std::vector<std::pair<Address, std::string_view>> _paths;
    /// The constant of each text met so far.
    NameIndex _texts;
};

}  // namespace

// Errors from parsing and from building come out alike, as an Error with one prefix. Each call
// needs a new Loader, because Load moves the program out.
Program LoadProgram(std::string_view json) {
    try {
        return Loader().Load(ParseJson<Json>(json));
    } catch (const std::exception& error) {
        throw Error(std::string("cannot build the story: ") + error.what());
    }
}

}  // namespace ink
