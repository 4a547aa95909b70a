#pragma once

#include "art/scene/batsman/BatsmanPose.h"

#include "platform/Graphics.h"

#include <vector>

namespace zorvath::art {

// Draws the batsman in a pose and answers where his parts are, so the shots can be aimed at the
// ball and checked against the scene's anchors.
class BatsmanFigure {
public:
    // Adds the whole figure to `graphics`, back to front.
    static void draw(platform::Graphics& graphics, const BatsmanPose& pose);

    [[nodiscard]] static Point2 neckBase(const BatsmanPose& pose);
    [[nodiscard]] static Point2 headCentre(const BatsmanPose& pose);
    // The middle of the blade's hitting area.
    [[nodiscard]] static Point2 sweetSpot(const BatsmanPose& pose);
    // The blade's drawn outline, a closed polygon in the batsman's own space.
    [[nodiscard]] static std::vector<Point2> bladeOutline(const BatsmanPose& pose);
    // Half the blade's width as drawn: its full face is about one and a half balls across.
    [[nodiscard]] static double bladeHalfWidth(const BatsmanPose& pose);
    // The grip that puts the sweet spot on `point` with the pose's bat angle and length.
    [[nodiscard]] static Point2 gripFor(const BatsmanPose& pose, Point2 point);
    // How far each hand falls short of its glove (0 when both arms reach).
    [[nodiscard]] static double reachShortfall(const BatsmanPose& pose);

    static constexpr double HELMET_RADIUS { 19 };
    static constexpr double SWEET_SPOT_DISTANCE { 82 };
    static constexpr double BLADE_HALF_WIDTH { 7 };
};

} // namespace zorvath::art
