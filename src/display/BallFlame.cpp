#include "display/BallFlame.h"

#include "engine/display/DrawWithQuality.h"
#include "platform/BitmapData.h"
#include "platform/Matrix.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zorvath {

namespace {

// Keeps red, green and blue and multiplies alpha by the fade.
constexpr std::array<double, 20> FADE_FILTER {
    1, 0, 0, 0, 0, //
    0, 1, 0, 0, 0, //
    0, 0, 1, 0, 0, //
    0, 0, 0, BallFlame::FADE, 0, //
};

// Whole pixels, clamped to the canvas so the conversion stays defined; a shift of a whole canvas
// or more leaves the picture where it is (`scroll` ignores it).
int wholeShift(double distance)
{
    if (std::isnan(distance))
        return 0;
    return static_cast<int>(std::lround(std::clamp(distance, -double { BallFlame::SIZE }, double { BallFlame::SIZE })));
}

} // namespace

BallFlame::BallFlame()
    : platform::Bitmap(std::make_shared<platform::BitmapData>(SIZE, SIZE))
{ }

void BallFlame::clear()
{
    canvas().fillRect(canvas().rect(), 0x00000000);
}

void BallFlame::moveTo(double x, double y, double width)
{
    previousX = x;
    previousY = y;
    previousWidth = width;
}

void BallFlame::flameTo(double x, double y, double width)
{
    const double dx = previousX - x;
    const double dy = previousY - y;
    platform::BitmapData& image = canvas();
    image.lock();
    image.scroll(wholeShift(dx), wholeShift(dy));

    platform::Stroke stroke = platform::Stroke::solid(width, COLOUR);
    stroke.cap = platform::LineCap::round;
    stroke.scaled = false;
    segment.graphics().clear().line(CENTRE, CENTRE, CENTRE + dx, CENTRE + dy, stroke);
    engine::drawWithQuality(image, segment, platform::Matrix {}, platform::RenderQuality::high);

    image.applyColorMatrix(FADE_FILTER);
    image.unlock();

    setX(x - CENTRE);
    setY(y - CENTRE);
    moveTo(x, y, width);
}

} // namespace zorvath
