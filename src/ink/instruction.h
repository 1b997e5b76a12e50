#pragma once

#include <cstdint>

#include "ink/ids.h"

namespace ink {

/// What an instruction does. The comments name its operand, where it has one.
enum class Op : std::uint8_t {
    // Structure
    Enter,         // the container that starts here
    EndOfContent,  // follows a container that nothing contains in line
    Nothing,
    Fail,  // the constant that says what could not be linked

    // Output
    Glue,
    Tag,  // a constant
    Print,
    BeginString,
    EndString,

    // Expressions
    BeginExpression,
    EndExpression,
    Constant,  // pushed inside an expression, written outside one
    Duplicate,
    Drop,
    Unary,   // an Operator
    Binary,  // an Operator

    // Variables, each with a name
    Read,
    Refer,
    DeclareGlobal,
    DeclareTemporary,
    Assign,

    // Movement. The first three have an address, or with kThroughVariable a name.
    Divert,
    CallFunction,
    CallTunnel,
    CallExternal,  // an external function
    ReturnFromFunction,
    ReturnFromTunnel,
    OfferChoice,  // the container that it leads to
    StartThread,
    Done,
    End,

    // Built-in functions
    ReadCount,  // a container
    ReadCountOfTarget,
    TurnsSince,
    Turns,
    ChoiceCount,
    SequenceIndex,
    ShuffleIndex,
    Random,
    SeedRandom,
    ListFromInt,
    ListRange,
    ListRandom,
};

/// One step of a story, with every name and path in it already resolved.
struct Instruction {
    // For diverts, calls and choices. The first five are the format's own bits for a choice.
    static constexpr std::uint8_t kConditional = 1;
    static constexpr std::uint8_t kHasStartText = 2;
    static constexpr std::uint8_t kHasChoiceOnlyText = 4;
    static constexpr std::uint8_t kFallback = 8;
    static constexpr std::uint8_t kOnceOnly = 16;
    static constexpr std::uint8_t kThroughVariable = 32;

    Op op = Op::Nothing;
    std::uint8_t flags = 0;
    std::uint16_t argumentCount = 0;
    std::uint32_t operand = kNone;
    /// The container that this is content of.
    ContainerId container = kNone;

    bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
};

}  // namespace ink
