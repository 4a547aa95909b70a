/*
 * Turns one screen resolution into the static values that layouts read, and puts them back to
 * unset. Steps build on each other: the sorted stage sides give `scale`, which gives the native
 * size, and from that come the displayed size, offsets and centres. Calling `init` again
 * overwrites every value, so nothing carries over.
 */
#include "config/ScreenSize.h"

#include <algorithm>
#include <cmath>

namespace zorvath {

// Evaluated step by step in this fixed order; with no contraction into fused multiply-adds the
// results are the same to the last bit on every build.
void ScreenSize::init(double width, double height, platform::Stage* newStage, double newDpi)
{
    stage = newStage;
    stageWidth = std::max(width, height);
    stageHeight = std::min(width, height);
    dpi = newDpi;
    screenSize = std::sqrt(width * width + height * height) / dpi;
    // Only this exact combination takes the fixed size; the division above would give about 6.32.
    if (dpi == 401 && stageWidth == 2208 && stageHeight == 1242)
        screenSize = 5.5;
    scale = std::min(stageWidth / safeAreaWidth, stageHeight / safeAreaHeight);
    const double nativeW = nativeWidth * scale;
    const double nativeH = nativeHeight * scale;
    displayWidth = std::min(stageWidth, nativeW);
    displayHeight = std::min(stageHeight, nativeH);
    safeDisplayWidth = displayWidth;
    safeDisplayHeight = displayHeight;
    if (displayWidth / displayHeight > 16.0 / 9.0)
        safeDisplayWidth = safeDisplayWidth / 1.1;
    stageCentre.x = stageWidth / 2;
    stageCentre.y = stageHeight / 2;
    displayCentre.x = displayWidth / 2;
    displayCentre.y = displayHeight / 2;
    // Negative where the scaled native area overhangs the stage: 1640 by 820 gives scale 2 and a
    // native width of 1776, so x is -68 while y is 0.
    displayOffset.x = (stageWidth - nativeW) * 0.5;
    displayOffset.y = (stageHeight - nativeH) * 0.5;
    centre.x = nativeW / 2;
    centre.y = nativeH / 2;
    deliveryOffset.x = nativeDeliveryOffset.x * scale;
    deliveryOffset.y = nativeDeliveryOffset.y * scale;
}

void ScreenSize::reset()
{
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    stage = nullptr;
    screenSize = unset;
    stageWidth = unset;
    stageHeight = unset;
    displayWidth = unset;
    displayHeight = unset;
    safeDisplayWidth = unset;
    safeDisplayHeight = unset;
    scale = unset;
    dpi = unset;
    deliveryOffset = Point { 0, 0 };
    stageCentre = Point { 0, 0 };
    displayCentre = Point { 0, 0 };
    displayOffset = Point { 0, 0 };
    centre = Point { 0, 0 };
}

} // namespace zorvath
