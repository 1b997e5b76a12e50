/*
 * Turns paths into addresses and back, and answers how containers lie within each other. `Find`
 * follows a dotted path one part at a time through `FindPart`, while `PathOf` climbs through the
 * parents to rebuild one. Both recognise a container by the `Enter` instruction at its address.
 */
#include "ink/program.h"

#include <algorithm>
#include <charconv>

namespace ink {
namespace {

Address FindPart(const Program& program, const Container& container, std::string_view part) {
    // A part is an index only if the number takes up all of it: "3" picks `content[3]`, but "3a"
    // is sought as a name.
    std::size_t index = 0;
    const char* const end = part.data() + part.size();
    if (const auto parsed = std::from_chars(part.data(), end, index); parsed.ec == std::errc{} && parsed.ptr == end) {
        return index < container.content.size() ? container.content[index] : kNone;
    }
    const ContainerId found = part == "^" ? container.parent : FindIn(container.children, part);
    return found == kNone ? kNone : program.containers[found].entry;
}

}  // namespace

Address Program::Find(std::string_view path, ContainerId from) const {
    Address address = containers[from].entry;
    while (!path.empty() && address != kNone) {
        const ContainerId container = ContainerAt(address);
        // An index can lead to a plain instruction, which has no parts, so a longer path fails
        // here.
        if (container == kNone) return kNone;
        const std::string_view part = path.substr(0, path.find('.'));
        // The last part has no dot after it, and the minimum keeps the cut within the path.
        path.remove_prefix(std::min(part.size() + 1, path.size()));
        address = FindPart(*this, containers[container], part);
    }
    return address;
}

std::string Program::PathOf(Address address) const {
    // The root has no container around it, which ends the recursion.
    if (code[address].container == kNone) return {};
    const Container& parent = containers[code[address].container];
    std::string path = PathOf(parent.entry);
    if (!path.empty()) path += '.';

    if (StartsNamedContainer(address)) return path + containers[ContainerAt(address)].name;
    // The binary search needs `content` in ascending order: with addresses 4 and 9, address 9
    // gives 1.
    return path + std::to_string(std::ranges::lower_bound(parent.content, address) - parent.content.begin());
}

std::string Program::Locate(const std::string& message, Address address) const {
    return message + " (at " + PathOf(address) + ")";
}

ContainerId Program::ContainerAt(Address address) const {
    return address != kNone && code[address].op == Op::Enter ? code[address].operand : kNone;
}

bool Program::StartsNamedContainer(Address address) const {
    const ContainerId container = ContainerAt(address);
    return container != kNone && !containers[container].name.empty();
}

Address Program::Landing(Address address) const {
    return StartsNamedContainer(address) ? containers[ContainerAt(address)].Start() : address;
}

bool Program::Encloses(ContainerId outer, ContainerId inner) const {
    if (inner == kNone) return false;
    while (containers[inner].depth > containers[outer].depth) inner = containers[inner].parent;
    return inner == outer;
}

}  // namespace ink
