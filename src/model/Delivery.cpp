/*
 * Decodes a four-digit delivery id, looks up the ball's path and works out its hit moments, then
 * clears what the previous ball left behind. The log line is built from those same fields, so it
 * describes the ball only until the next setDelivery.
 */
#include "model/Delivery.h"

#include "config/Strokes.h"
#include "config/Timelines.h"

#include <stdexcept>

namespace zorvath {

void Delivery::setDelivery(int deliveryId)
{
    const int paceDigit = deliveryId / 1000;
    if (paceDigit < 1 || paceDigit > 3)
        throw std::invalid_argument("Delivery id " + std::to_string(deliveryId) + " has no pace 1 to 3");

    id = deliveryId;
    pace = paceDigit;
    length = (deliveryId % 1000) / 100;
    line = (deliveryId % 100) / 10;
    swing = deliveryId % 10;

    const BallPath* path = Timelines::find("C_" + std::to_string(deliveryId));
    timeline = path != nullptr ? *path : BallPath {};

    timelinePosition = 0;
    ballTimePassed = 0;
    batSwung = false;
    shotPlayed = false;

    // The table holds spans, not moments, so each moment is the one before it plus the next span.
    const auto& spans = Strokes::HIT_START_ARRAY[static_cast<std::size_t>(pace)];
    ballEntersHitWindow = spans[0];
    ballAtBat = ballEntersHitWindow + spans[1];
    ballAtStumps = ballAtBat + spans[2];

    // An empty path has no last frame to read, hence the test.
    ballEnds = timeline.empty() ? 0 : timeline.back().time;

    shotFrame = 0;
    easyArraysSwappedIn = false;
    selectedShot.clear();
    shotResult.clear();
    shotScore = 0;
    isOut = false;
    noShot = false;
    wrongShot = false;
}

std::string Delivery::outcome() const
{
    return "Bowl:" + std::to_string(id) + ", ShotFrame:" + std::to_string(shotFrame) + ", ShotPlayed:" + selectedShot
        + ", ShotResult:" + (isOut ? std::string("Out") : shotResult);
}

} // namespace zorvath
