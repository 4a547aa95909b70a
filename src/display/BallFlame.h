#pragma once

#include "platform/Bitmap.h"
#include "platform/Shape.h"

#include <array>

namespace zorvath {

// The red trail behind a ball hit for six: a 150 x 150 canvas whose centre always lies on the
// ball. Each step shifts the old trail back along the ball's way, draws the newest segment and
// fades every pixel's alpha by 0.85. The canvas and the segment shape are made once and changed
// in place.
class BallFlame : public platform::Bitmap {
public:
    static constexpr int SIZE { 150 };
    static constexpr double CENTRE { SIZE / 2.0 };
    static constexpr double FADE { 0.85 };
    static constexpr std::uint32_t COLOUR { 0xFF0000 };

    BallFlame();

    // Every pixel transparent.
    void clear();
    // Remembers the point and width; draws nothing.
    void moveTo(double x, double y, double width);
    // One trail step towards the ball at (x, y), drawn `width` pixels thick.
    void flameTo(double x, double y, double width);

    [[nodiscard]] platform::BitmapData& canvas() const { return *bitmapData(); }

private:
    platform::Shape segment;
    double previousX { 0 };
    double previousY { 0 };
    double previousWidth { 0 };
};

} // namespace zorvath
