#pragma once

#include "config/BallFrame.h"

#include <string>
#include <string_view>

namespace zorvath {

// One ball in play: the decoded delivery id, its path and hit-window moments, and what the
// player and the ball did. A delivery manager reuses one record for all its balls.
class Delivery {
public:
    // Wipes the record and fills it for a new ball. Throws std::invalid_argument, leaving the
    // record as it was, when the pace digit is not 1, 2 or 3. An id without a path gets an empty
    // timeline that ends at 0.
    void setDelivery(int deliveryId);

    // "Bowl:<id>, ShotFrame:<slot>, ShotPlayed:<animation>, ShotResult:<result or Out>", for logs.
    [[nodiscard]] std::string outcome() const;

    int id { 0 };
    int pace { 0 };
    int length { 0 };
    int line { 0 };
    int swing { 0 };
    BallPath timeline {};
    int timelinePosition { -1 };
    double ballTimePassed { 0 };
    bool batSwung { false };
    bool shotPlayed { false };
    double ballEntersHitWindow { 0 };
    double ballAtBat { 0 };
    double ballAtStumps { 0 };
    double ballEnds { 0 };
    int shotScore { 0 };
    bool isOut { false };
    bool noShot { false };
    bool wrongShot { false };
    int shotFrame { 0 };
    std::string selectedShot;
    std::string shotResult;
    // The ball put the easy timing arrays in force (a super sixth ball on an early level), so
    // its end puts the standard ones back.
    bool easyArraysSwappedIn { false };
};

} // namespace zorvath
