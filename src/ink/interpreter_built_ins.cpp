/*
 * Works out the built-in functions. CallBuiltIn takes their arguments off the operand stack and
 * returns the result, which Step pushes. Arguments come off in reverse, the last one first. The
 * random ones draw on the dice in the state, so they depend on its seed, and Random and ListRandom
 * change its last roll.
 */
#include "ink/interpreter.h"

namespace ink {

Datum Interpreter::CallBuiltIn(const Instruction& instruction) {
    switch (instruction.op) {
        case Op::ReadCount: return _visits.ReadCount(instruction.operand);
        case Op::ReadCountOfTarget: return _visits.ReadCount(PopContainer());
        case Op::TurnsSince: return _visits.TurnsSince(PopContainer());
        case Op::Turns: return static_cast<std::int32_t>(_state.turn);
        case Op::ChoiceCount: return static_cast<std::int32_t>(_flow.choices.size());
        // The visits so far less one, and -1 where there were none: the first visit gives 0, the
        // third gives 2.
        case Op::SequenceIndex: return std::max(_visits.ReadCount(instruction.container), 0) - 1;
        case Op::ShuffleIndex: return ShuffleIndex(_program.containers[instruction.container]);
        case Op::Random: return Random();
        // Replacing the whole struct also sets `lastRoll` back to 0, so the same seed brings the
        // same rolls again.
        case Op::SeedRandom: _state.dice = {.seed = PopInt()}; return {};
        case Op::ListFromInt: return ListFromInt();
        case Op::ListRange: return ListRange();
        case Op::ListRandom: return ListRandom();
        default: throw Error("not an instruction that can be run");
    }
}

ContainerId Interpreter::PopContainer() {
    const ContainerId container = _program.ContainerAt(Pop().As<DivertTarget>().address);
    if (container == kNone) throw Error("the divert target is not a place that counts visits");
    return container;
}

Datum Interpreter::Random() {
    // In 64 bits, neither the difference nor the count can overflow. Both ends are included: for 1
    // to 6 the dice get 6 sides, roll 0 to 5, and `min` is added.
    const std::int64_t max = PopInt();
    const std::int64_t min = PopInt();
    if (max < min) throw Error("RANDOM from " + std::to_string(min) + " to " + std::to_string(max) + " has no numbers");
    return static_cast<std::int32_t>(min + _state.dice.Roll(max - min + 1));
}

Datum Interpreter::ShuffleIndex(const Container& shuffle) {
    // Popped in a statement of its own, since the order in which a call's arguments are evaluated
    // is not fixed, and the size lies above the pass number.
    const std::int32_t size = PopInt();
    const std::int32_t index = _state.dice.Shuffle(shuffle.shuffleSeed, PopInt(), size);
    // Charged after the shuffle, which has by then refused a size below 1.
    _budget.Spend(size);
    return index;
}

Datum Interpreter::ListFromInt() {
    const std::int32_t value = PopInt();
    const Datum name = Pop();
    const Text& text = name.As<Text>();
    // A text that already carries its list's id needs no search by name.
    const ListId list = text.namedList != kNone ? text.namedList : _program.lists.FindList(text.chars);
    if (list == kNone) throw Error("there is no LIST named \"" + text.chars + "\"");
    return _program.lists.WithValue(list, value);
}

/// A bound is an int, or a list that stands for its own lowest or highest value.
Datum Interpreter::ListRange() {
    const Datum high = Pop();
    const Datum low = Pop();
    const Datum list = Pop();
    const ListCatalog& lists = _program.lists;
    const std::int32_t min = low.If<List>() ? lists.MinValue(low.As<List>()) : low.As<std::int32_t>();
    const std::int32_t max = high.If<List>() ? lists.MaxValue(high.As<List>()) : high.As<std::int32_t>();
    _budget.SpendOn(list);
    return lists.Range(list.As<List>(), min, max);
}

Datum Interpreter::ListRandom() {
    const Datum list = Pop();
    const std::vector<ItemId>& items = list.As<List>().items;
    // An empty list returns before the dice are touched; a roll with 0 sides would divide by zero.
    if (items.empty()) return List{};
    return List{.items = {items[_state.dice.Roll(std::ssize(items))]}};
}

}  // namespace ink
