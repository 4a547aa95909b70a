/*
 * Carries positions as doubles while a path is worked out and turns them into whole twentieths
 * when a Frame is filled. pathPoint brings scene anchors into the paths' own coordinates.
 * placeBall and placeShadow write the finished values and switch that part visible; makeShot
 * clears the flag afterwards for hidden frames, so that order matters.
 */
#pragma once

#include "Path.h"
#include "art/SceneAnchors.h"

#include <cmath>

namespace ballpaths {

struct Vec {
    double x { 0 };
    double y { 0 };
};

inline Vec operator+(Vec a, Vec b)
{
    return { a.x + b.x, a.y + b.y };
}
inline Vec operator-(Vec a, Vec b)
{
    return { a.x - b.x, a.y - b.y };
}
inline Vec operator*(Vec a, double f)
{
    return { a.x * f, a.y * f };
}

// Rounds to the nearest step, halves away from zero: 12.05 gives 241.
[[nodiscard]] inline Twentieths twentieths(double value)
{
    return std::llround(value * 20.0);
}
[[nodiscard]] inline double units(Twentieths value)
{
    return static_cast<double>(value) / 20.0;
}

// A scene anchor in path units, snapped to the twentieths grid.
[[nodiscard]] inline Vec pathPoint(zorvath::art::NativePoint point)
{
    return { units(twentieths(point.x - zorvath::art::PATH_ORIGIN.x)),
        units(twentieths(point.y - zorvath::art::PATH_ORIGIN.y)) };
}

inline void placeBall(Frame& frame, Vec position, double width, double height)
{
    frame.ball = true;
    frame.ballX = twentieths(position.x);
    frame.ballY = twentieths(position.y);
    frame.ballWidth = twentieths(width);
    frame.ballHeight = twentieths(height);
}

inline void placeShadow(Frame& frame, Vec position, double width, double height)
{
    frame.shadow = true;
    frame.shadowX = twentieths(position.x);
    frame.shadowY = twentieths(position.y);
    frame.shadowWidth = twentieths(width);
    frame.shadowHeight = twentieths(height);
}

// The region a flying ball must leave to be out of view; inside the recorded bounds.
inline bool outOfView(Vec p)
{
    // The limits themselves still count as in view: x = 350 is in, 350.1 is out. y grows
    // downwards, so -280 is the top.
    return p.x < -450 || p.x > 350 || p.y < -280 || p.y > 195;
}

[[nodiscard]] Path makeDelivery(const DeliveryRow& row);
[[nodiscard]] Path makeBlowBody();
[[nodiscard]] Path makeBlowSkull();
[[nodiscard]] Path makeShot(const ShotRow& row);

} // namespace ballpaths
