#pragma once

#include "config/RandomSource.h"
#include "model/SeededRandomSource.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace zorvath_test_support {

// Hands out the numbers a test pushed, in order, and after them the draws of a seeded source,
// so a test scripts only the draws it cares about.
class FlowRandomSource final : public zorvath::RandomSource {
public:
    explicit FlowRandomSource(std::uint64_t seed = 19)
        : seeded_(seed)
    { }

    void push(double value) { scripted_.push_back(value); }
    // The draw that picks element `index` of a list of `count`.
    void pushIndex(std::size_t index, std::size_t count)
    {
        push((static_cast<double>(index) + 0.5) / static_cast<double>(count));
    }
    void clear() { scripted_.clear(); }
    [[nodiscard]] std::size_t scriptedLeft() const { return scripted_.size(); }
    [[nodiscard]] std::size_t drawn() const { return drawn_; }

    [[nodiscard]] double random() override
    {
        ++drawn_;
        if (scripted_.empty())
            return seeded_.random();
        const double value = scripted_.front();
        scripted_.pop_front();
        return value;
    }

private:
    zorvath::SeededRandomSource seeded_;
    std::deque<double> scripted_;
    std::size_t drawn_ { 0 };
};

} // namespace zorvath_test_support
