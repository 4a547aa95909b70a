#include "engine/display/DrawWithQuality.h"

namespace engine {

// The platform's images draw at a quality of their own, so the stage's quality never has to be
// borrowed for the call.
void drawWithQuality(platform::BitmapData& image, const platform::DisplayObject& source, const platform::Matrix& matrix,
    platform::RenderQuality quality)
{
    image.draw(source, matrix, quality);
}

void drawWithQuality(platform::BitmapData& image, const platform::BitmapData& source, const platform::Matrix& matrix,
    platform::RenderQuality quality)
{
    image.draw(source, matrix, quality);
}

} // namespace engine
