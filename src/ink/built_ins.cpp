/*
 * Runs the built-in functions of the story language by switching on the instruction's opcode.
 * Arguments come off the operand stack, last one first, and the result is returned for the caller
 * to use. Visit questions go to the visit counter, random ones roll the dice kept in the state,
 * and arguments that do not fit throw.
 */
#include "ink/built_ins.h"

#include <algorithm>

namespace ink {

// `_operands` refers into `state.flow`, so the flow may be swapped or assigned in place, but the
// state must outlive this object.
BuiltIns::BuiltIns(const Program& program, State& state, Budget& budget)
    : _program(program), _state(state), _operands(state.flow.operands), _budget(budget), _visits(program, state) {}

Datum BuiltIns::Call(const Instruction& instruction) {
    switch (instruction.op) {
        case Op::ReadCount: return _visits.ReadCount(instruction.operand);
        case Op::ReadCountOfTarget: return _visits.ReadCount(PopContainer());
        case Op::TurnsSince: return _visits.TurnsSince(PopContainer());
        case Op::Turns: return static_cast<std::int32_t>(_state.turn);
        case Op::ChoiceCount: return static_cast<std::int32_t>(_state.flow.choices.size());
        // A count of 1 gives index 0, a count of 3 gives 2, and a count of 0 or below gives -1.
        case Op::SequenceIndex: return std::max(_visits.ReadCount(instruction.container), 0) - 1;
        case Op::ShuffleIndex: return ShuffleIndex(_program.containers[instruction.container]);
        case Op::Random: return Random();
        // Replaces the dice as a whole, so whatever they held besides the seed starts again from
        // its default.
        case Op::SeedRandom: _state.dice = {.seed = _operands.PopInt()}; return {};
        case Op::ListFromInt: return ListFromInt();
        case Op::ListRange: return ListRange();
        case Op::ListRandom: return ListRandom();
        default: throw Error("not an instruction that can be run");
    }
}

ContainerId BuiltIns::PopContainer() {
    const ContainerId container = _program.ContainerAt(_operands.Pop().As<DivertTarget>().address);
    if (container == kNone) throw Error("the divert target is not a place that counts visits");
    return container;
}

Datum BuiltIns::Random() {
    // 64 bits, as the span of two ints can exceed an int: from -2147483648 to 2147483647 there are
    // 4294967296 numbers.
    const std::int64_t max = _operands.PopInt();
    const std::int64_t min = _operands.PopInt();
    if (max < min) throw Error("RANDOM from " + std::to_string(min) + " to " + std::to_string(max) + " has no numbers");
    return static_cast<std::int32_t>(min + _state.dice.Roll(max - min + 1));
}

Datum BuiltIns::ShuffleIndex(const Container& shuffle) {
    // Popped in a statement of its own, because the size lies on top of the other argument.
    const std::int32_t size = _operands.PopInt();
    const std::int32_t index = _state.dice.Shuffle(shuffle.shuffleSeed, _operands.PopInt(), size);
    _budget.Spend(size);
    return index;
}

Datum BuiltIns::ListFromInt() {
    const std::int32_t value = _operands.PopInt();
    const Datum name = _operands.Pop();
    const Text& text = name.As<Text>();
    const ListId list = text.namedList != kNone ? text.namedList : _program.lists.FindList(text.chars);
    if (list == kNone) throw Error("there is no LIST named \"" + text.chars + "\"");
    return _program.lists.WithValue(list, value);
}

/// A bound is an int, or a list that stands for its own lowest or highest value.
Datum BuiltIns::ListRange() {
    const Datum high = _operands.Pop();
    const Datum low = _operands.Pop();
    const Datum list = _operands.Pop();
    const ListCatalog& lists = _program.lists;
    const std::int32_t min = low.If<List>() ? lists.MinValue(low.As<List>()) : low.As<std::int32_t>();
    const std::int32_t max = high.If<List>() ? lists.MaxValue(high.As<List>()) : high.As<std::int32_t>();
    _budget.SpendOn(list);
    return lists.Range(list.As<List>(), min, max);
}

Datum BuiltIns::ListRandom() {
    const Datum list = _operands.Pop();
    const std::vector<ItemId>& items = list.As<List>().items;
    // No roll is made for an empty list, so the dice stay as they were.
    if (items.empty()) return List{};
    return List{.items = {items[_state.dice.Roll(std::ssize(items))]}};
}

}  // namespace ink
