#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Matrix.h"
#include "platform/RenderQuality.h"

namespace engine {

// Draws over the image's existing pixels, smoothed, at `quality` whatever the stage runs at;
// the stage's own quality is left untouched.
void drawWithQuality(platform::BitmapData& image, const platform::DisplayObject& source, const platform::Matrix& matrix,
    platform::RenderQuality quality);
void drawWithQuality(platform::BitmapData& image, const platform::BitmapData& source, const platform::Matrix& matrix,
    platform::RenderQuality quality);

} // namespace engine
