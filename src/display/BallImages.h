#pragma once

#include "platform/ArtImages.h"

#include <memory>
#include <string_view>

namespace zorvath {

// The images every ball in flight and its shadow are drawn from, one set for each look, shared
// by all the balls of a display. A size is rendered the first time a ball is drawn at it, to a
// tenth of a path unit, and kept; the largest balls (those flying at the camera) are drawn as
// vector art.
struct BallImages {
    // Sizes beyond this many path units are drawn as vector art.
    static constexpr double LARGEST_UNITS { 24 };
    // A size drawn to this fraction of a path unit.
    static constexpr double STEP_UNITS { 0.1 };

    // For the current screen size.
    BallImages();

    // A sprite of the look, ready to be placed.
    [[nodiscard]] std::unique_ptr<platform::ArtFromImages> sprite(
        const std::shared_ptr<platform::ArtImages>& look) const;

    std::shared_ptr<platform::ArtImages> plain;
    std::shared_ptr<platform::ArtImages> golden;
    std::shared_ptr<platform::ArtImages> golf;
    std::shared_ptr<platform::ArtImages> super;
    std::shared_ptr<platform::ArtImages> base;
    std::shared_ptr<platform::ArtImages> glow;
    std::shared_ptr<platform::ArtImages> shadow;
    // In pixels.
    double largest;
};

} // namespace zorvath
