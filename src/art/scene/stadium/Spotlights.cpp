#include "art/scene/stadium/Spotlights.h"

#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumGeometry.h"

#include "platform/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zorvath::art::stadium {

namespace {

constexpr NativePoint POOL { PITCH_CENTRE_X, 262 };
constexpr double POOL_RADIUS_X = 430;
constexpr double POOL_RADIUS_Y = 200;
constexpr double OUTER_DARKNESS = 0.74;
// The darkness is a smooth field sampled coarsely and smoothed when drawn: a full-screen gradient
// fill costs several times as much to render, and the background is pre-rendered three times.
constexpr double UNITS_PER_SAMPLE = 8;
constexpr double HALF_WIDTH = 800;
constexpr double HALF_HEIGHT = 344;

double darknessAt(double x, double y)
{
    const double dx = (x - POOL.x) / POOL_RADIUS_X;
    const double dy = (y - POOL.y) / POOL_RADIUS_Y;
    const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy));
    // Clear in the middle of the pool, then a smooth rise to the stadium's darkness.
    const double t = std::clamp((r - 0.22) / 0.78, 0.0, 1.0);
    return OUTER_DARKNESS * t * t * (3 - 2 * t);
}

} // namespace

Spotlights::Spotlights()
{
    const int columns = static_cast<int>(2 * HALF_WIDTH / UNITS_PER_SAMPLE);
    const int rows = static_cast<int>(2 * HALF_HEIGHT / UNITS_PER_SAMPLE);
    auto field = std::make_shared<platform::BitmapData>(columns, rows);
    const double left = NATIVE_CENTRE_X - HALF_WIDTH;
    const double top = NATIVE_CENTRE_Y - HALF_HEIGHT;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double x = left + (column + 0.5) * UNITS_PER_SAMPLE;
            const double y = top + (row + 0.5) * UNITS_PER_SAMPLE;
            const auto alpha = static_cast<std::uint32_t>(std::lround(darknessAt(x, y) * 255));
            field->setPixel32(column, row, (alpha << 24) | colours::DARKNESS);
        }
    }
    darkness_.setBitmapData(std::move(field));
    darkness_.setSmoothing(true);
    darkness_.setScaleX(UNITS_PER_SAMPLE);
    darkness_.setScaleY(UNITS_PER_SAMPLE);
    darkness_.setX(-HALF_WIDTH);
    darkness_.setY(-HALF_HEIGHT);
    addChild(darkness_);
}

} // namespace zorvath::art::stadium
