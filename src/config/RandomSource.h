#pragma once

#include <cmath>
#include <cstddef>

namespace zorvath {

// The one source of chance in the game: every draw takes the element at floor(r × count) of a
// list, r uniform in [0, 1), so tests can script exactly which element comes out.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A number uniform in [0, 1).
    [[nodiscard]] virtual double random() = 0;

    // A position in a list of `count` elements (count > 0). A value that rounds up to `count`
    // stays on the last element.
    [[nodiscard]] std::size_t index(std::size_t count)
    {
        const auto position = static_cast<std::size_t>(std::floor(random() * static_cast<double>(count)));
        return position < count ? position : count - 1;
    }
};

} // namespace zorvath
