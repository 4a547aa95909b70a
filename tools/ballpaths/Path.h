#pragma once

#include "Tables.h"

#include <string>
#include <vector>

namespace ballpaths {

// Coordinates and sizes are whole twentieths of a path unit, so every stored value is an exact
// multiple of 0.05 and equal values stay equal bit for bit.
using Twentieths = long long;

struct Frame {
    int step { 0 };
    bool ball { true };
    Twentieths ballX { 0 }, ballY { 0 }, ballWidth { 0 }, ballHeight { 0 };
    bool shadow { true };
    Twentieths shadowX { 0 }, shadowY { 0 }, shadowWidth { 0 }, shadowHeight { 0 };
    Event event { Event::None };
};

enum class Kind { Delivery, Blow, Shot };

struct Path {
    std::string name;
    Kind kind { Kind::Delivery };
    bool fast { false };
    std::vector<Frame> frames;
};

} // namespace ballpaths
