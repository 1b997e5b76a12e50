#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ink/datum.h"
#include "ink/instruction.h"
#include "ink/list_catalog.h"
#include "ink/name_table.h"

namespace ink {

/// A knot, stitch, choice, gather or nameless block: the unit that paths name and that visits are counted for.
struct Container {
    ContainerId parent = kNone;
    std::uint32_t depth = 0;
    /// Its `Enter` instruction.
    Address entry = kNone;
    bool countsVisits = false;
    bool countsTurns = false;
    /// A divert into the middle is then no visit, and one from inside back to the start is.
    bool countsAtStartOnly = false;
    /// Made from its path, so that each shuffle has an order of its own.
    std::uint32_t shuffleSeed = 0;

    std::string name;
    std::vector<Address> content;
    NameIndex children;

    /// Its first instruction, past the `Enter`.
    Address Start() const { return content.empty() ? entry : entry + 1; }
};

/// A built story. The tree of containers is laid out as one array of instructions in the order in which they run, so
/// that a place in the story is one number and the next place is that number plus one.
struct Program {
    static constexpr ContainerId kRoot = 0;

    std::vector<Instruction> code;
    std::vector<Container> containers;
    std::vector<Datum> constants;
    ListCatalog lists;

    NameTable variableNames;
    /// By variable name: the list item that it stands for when no global has that name.
    std::vector<std::optional<Datum>> namedItems;

    NameTable externalNames;
    /// By external function: the ink function of the same name, or `kNone`.
    std::vector<ContainerId> fallbacks;

    /// The address of what a path such as "knot.stitch.3" names, or `kNone`. "^" steps up to the parent.
    Address Find(std::string_view path, ContainerId from = kRoot) const;
    std::string PathOf(Address address) const;
    /// The message, with the path of the address after it.
    std::string Locate(const std::string& message, Address address) const;

    /// The container that starts at the address, or `kNone`.
    ContainerId ContainerAt(Address address) const;
    bool StartsNamedContainer(Address address) const;
    /// Where a divert lands: inside a container that has a name, and otherwise on the address itself.
    Address Landing(Address address) const;
    /// Whether `inner` is `outer` or lies within it.
    bool Encloses(ContainerId outer, ContainerId inner) const;
};

}  // namespace ink
