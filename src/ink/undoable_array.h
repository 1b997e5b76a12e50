#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace ink {

/// An array that can take back the writes made since `Record`, at a cost in proportion to the elements written and
/// not to its size.
template <class T>
class UndoableArray {
public:
    explicit UndoableArray(std::size_t size) : _values(size), _saved(size) {}

    const T& operator[](std::uint32_t index) const { return _values[index]; }

    T& Edit(std::uint32_t index) {
        if (_recording && !_saved[index]) {
            _saved[index] = true;
            _originals.emplace_back(index, _values[index]);
        }
        return _values[index];
    }

    void Record() { _recording = true; }

    /// Both end the recording.
    void Keep() {
        for (const auto& [index, original] : _originals) _saved[index] = false;
        _originals.clear();
        _recording = false;
    }
    void Undo() {
        for (auto& [index, original] : _originals) _values[index] = std::move(original);
        Keep();
    }

private:
    std::vector<T> _values;
    std::vector<bool> _saved;
    std::vector<std::pair<std::uint32_t, T>> _originals;
    bool _recording = false;
};

}  // namespace ink
