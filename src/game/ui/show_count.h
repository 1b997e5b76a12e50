#pragma once

namespace Quorvel {

/// Counts who wants something shown. It shows for the first of them, and hides after the last.
class ShowCount {
public:
    /// True when it is time to show.
    [[nodiscard]] bool Raise() { return _count++ == 0; }

    /// True when it is time to hide. Lowering it at zero changes nothing.
    [[nodiscard]] bool Lower() { return _count > 0 && --_count == 0; }

private:
    int _count = 0;
};

}  // namespace Quorvel
