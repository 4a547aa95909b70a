#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <array>
#include <vector>

namespace zorvath::art {

class TvImages;

// The splash: the floodlit title over the night stadium, and the `figure` that fades in. The
// crowd's cameras flash, the big screens go through the night's levels and the logo's ball burns
// on while it shows, as `advance` moves them.
class GameSplashLayout : public platform::TimelineClip {
public:
    GameSplashLayout();

    // Moves the picture's life on by this much time, in seconds.
    void advance(double seconds);
    // The logo, which never changes while shown.
    [[nodiscard]] platform::DisplayObject& logo() const { return *logo_; }

private:
    void addFlashes();
    void pose();

    struct Flash {
        platform::Shape* shape;
        double start;
    };
    std::array<TvImages*, 2> screens_ {};
    std::vector<Flash> flashes_;
    platform::DisplayObject* logo_ { nullptr };
    platform::Shape* ballFire_ { nullptr };
    double time_ { 0 };
};

} // namespace zorvath::art
