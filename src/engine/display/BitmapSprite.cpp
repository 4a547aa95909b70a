#include "engine/display/BitmapSprite.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"

namespace engine {

BitmapSprite::BitmapSprite()
{
    setPixelSnapping(true);
    setSmoothing(false);
}

void BitmapSprite::init(const platform::DisplayObject& art, double scaleX, double scaleY)
{
    BitmapFrames rendered({ convertDisplayObjectToBitmap(art, scaleX, scaleY) });
    FramePacking::pack(rendered);
    image = std::move(rendered.frames.front());
    image->showIn(*this);
    setX(0);
    setY(0);
}

} // namespace engine
