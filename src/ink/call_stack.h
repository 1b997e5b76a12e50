#pragma once

#include <span>
#include <vector>

#include "ink/datum.h"

namespace ink {

/// A tunnel or a function that has yet to return.
struct Frame {
    enum class Kind : std::uint8_t { Tunnel, Function };

    /// The instruction to run next; in a frame that waits for another, the call. `kNone` once it has stopped.
    Address position = kNone;
    Kind kind = Kind::Tunnel;
    bool inExpression = false;
    /// Where a function's output began, until it writes its first word. From then on `kNone`.
    std::uint32_t outputStart = kNone;
    std::uint32_t firstTemporary = 0;
};

/// A variable that lives as long as the call that declared it.
struct Temporary {
    NameId name;
    Datum value;
};

/// The tunnels and functions that one thread is inside, and their temporary variables. Every thread, choice and
/// look ahead takes a copy, so it is just two flat arrays.
class CallStack {
public:
    /// Starts with the one frame that is never popped.
    explicit CallStack(Address position) : _frames{{.position = position}} {}

    Frame& Top() { return _frames.back(); }
    const Frame& Top() const { return _frames.back(); }
    std::span<const Frame> Frames() const { return _frames; }
    std::int32_t Depth() const { return static_cast<std::int32_t>(_frames.size()); }
    /// Whether the top frame is of this kind and has a caller to return to.
    bool IsInside(Frame::Kind kind) const { return _frames.size() > 1 && Top().kind == kind; }

    /// The new frame starts at its caller's position. Throws when calls nest without end.
    void Push(Frame::Kind kind, std::uint32_t outputStart);
    void Pop();
    /// A word was written: the functions on top no longer drop line feeds.
    void NoteWordWritten();

    /// Frames count from 1. Null when there is no such frame, or no such variable in it.
    Datum* FindTemporary(NameId name, std::int32_t frame);
    std::span<const Temporary> Temporaries(std::int32_t frame) const;
    /// Adds to the top frame a variable that it does not have yet.
    void AddTemporary(NameId name, Datum value) { _temporaries.push_back({name, std::move(value)}); }

    /// How many frames and variables a copy copies.
    std::size_t Weight() const { return _frames.size() + _temporaries.size(); }

    /// The container of the instruction that ran last. A jump counts no visit to what the thread was already in.
    ContainerId cameFrom = kNone;

private:
    std::vector<Frame> _frames;
    std::vector<Temporary> _temporaries;
};

}  // namespace ink
