#pragma once

#include "platform/Signal.h"

#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace zorvath {

class LoadingAnimation;

// The loading indicator that the game-over steps put up while they wait for the advert network:
// one at a time, at the stage centre and the screen scale, on top of the root.
class LoadingIndicator {
public:
    LoadingIndicator(platform::Signal<double>& fixedTick, platform::DisplayObjectContainer& root);
    LoadingIndicator(const LoadingIndicator&) = delete;
    LoadingIndicator& operator=(const LoadingIndicator&) = delete;
    ~LoadingIndicator();

    // Builds, starts and adds the indicator; nothing when one is up already.
    void show();
    // Takes it off the root and stops it.
    void hide();
    [[nodiscard]] bool shown() const { return animation_ != nullptr; }
    [[nodiscard]] LoadingAnimation* animation() const { return animation_.get(); }

private:
    platform::Signal<double>& fixedTick_;
    platform::DisplayObjectContainer& root_;
    std::unique_ptr<LoadingAnimation> animation_;
};

} // namespace zorvath
