#pragma once

#include "config/RandomSource.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace zorvath_test_support {

// Hands out the given numbers in order; running out is a fault of the test.
class ScriptedRandomSource final : public zorvath::RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> values)
        : values(values)
    { }

    void push(double value) { values.push_back(value); }
    [[nodiscard]] std::size_t drawn() const { return next; }
    [[nodiscard]] std::size_t remaining() const { return values.size() - next; }

    [[nodiscard]] double random() override
    {
        if (next >= values.size())
            throw std::logic_error("ScriptedRandomSource ran out of numbers");
        return values[next++];
    }

private:
    std::vector<double> values;
    std::size_t next { 0 };
};

} // namespace zorvath_test_support
