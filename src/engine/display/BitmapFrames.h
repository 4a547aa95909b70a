#pragma once

#include "engine/display/BitmapFrame.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A pre-rendered clip: entries in strictly increasing start time, the first at 0, and the
// clip's frame labels as start times (absent when the clip had none).
struct BitmapFrames {
    explicit BitmapFrames(
        std::vector<BitmapFrame> frameList, std::optional<std::map<std::string, double>> labelTimes = std::nullopt)
        : frames(std::move(frameList))
        , labels(std::move(labelTimes))
    { }

    std::vector<BitmapFrame> frames;
    std::optional<std::map<std::string, double>> labels;
    // Set once the images are kept in as little memory as they can be (FramePacking).
    bool packed { false };
};

} // namespace engine
