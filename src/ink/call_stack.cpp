/*
 * Keeps frames and their temporary variables in two flat stacks. Each frame notes where its
 * variables begin, and they end where the next frame's begin, so popping a frame cuts the
 * variables off at that mark.
 */
#include "ink/call_stack.h"

#include "ink/error.h"

namespace ink {

void CallStack::Push(Frame::Kind kind, std::uint32_t outputStart) {
    constexpr std::int32_t kMaxDepth = 200'000;
    if (Depth() >= kMaxDepth) throw Error("functions and tunnels are nested too deeply");
    // A tunnel gets no output start, which also halts the walk in `NoteWordWritten`.
    _frames.push_back({.position = Top().position,
                       .kind = kind,
                       .outputStart = kind == Frame::Kind::Function ? outputStart : kNone,
                       .firstTemporary = static_cast<std::uint32_t>(_temporaries.size())});
}

void CallStack::Pop() {
    _temporaries.erase(_temporaries.begin() + Top().firstTemporary, _temporaries.end());
    _frames.pop_back();
}

void CallStack::NoteWordWritten() {
    // Below a frame that has had its word, all have.
    for (auto frame = _frames.rbegin(); frame != _frames.rend() && frame->outputStart != kNone; ++frame) {
        frame->outputStart = kNone;
    }
}

Datum* CallStack::FindTemporary(NameId name, std::int32_t frame) {
    if (frame < 1 || frame > Depth()) return nullptr;
    for (const Temporary& temporary : Temporaries(frame)) {
        if (temporary.name == name) return &_temporaries[&temporary - _temporaries.data()].value;
    }
    return nullptr;
}

std::span<const Temporary> CallStack::Temporaries(std::int32_t frame) const {
    // Frames count from 1, so `_frames[frame]` is the one above: with marks 0, 2 and 5, frame 2
    // owns variables 2 to 4.
    const std::size_t end = frame < Depth() ? _frames[frame].firstTemporary : _temporaries.size();
    return std::span(_temporaries).first(end).subspan(_frames[frame - 1].firstTemporary);
}

}  // namespace ink
