#pragma once

#include <functional>
#include <utility>

namespace zorvath {

// A scripted state's countdown: the seconds left and the step that runs when they pass zero.
// The step is taken off before it runs, so it may start the next countdown or leave the state.
class Countdown {
public:
    void start(double seconds, std::function<void()> step)
    {
        secondsLeft_ = seconds;
        step_ = std::move(step);
    }
    void clear()
    {
        secondsLeft_ = 0;
        step_ = nullptr;
    }
    // Counts the seconds down while above zero; runs the step once they reach zero or less.
    void update(double seconds)
    {
        if (secondsLeft_ <= 0)
            return;
        secondsLeft_ -= seconds;
        if (secondsLeft_ > 0)
            return;
        std::function<void()> step = std::exchange(step_, nullptr);
        if (step)
            step();
    }

    [[nodiscard]] double secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool running() const { return secondsLeft_ > 0; }

private:
    double secondsLeft_ { 0 };
    std::function<void()> step_;
};

} // namespace zorvath
