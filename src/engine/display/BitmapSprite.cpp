/*
 * Shows one still image, either rendered and packed here or handed in ready.
 */
#include "engine/display/BitmapSprite.h"

#include "engine/display/BitmapConverters.h"

namespace engine {

BitmapSprite::BitmapSprite()
{
    setPixelSnapping(true);
    setSmoothing(false);
}

void BitmapSprite::init(const platform::DisplayObject& art, double scaleX, double scaleY, FramePacking& packing)
{
    show(renderPackedStill(art, scaleX, scaleY, packing));
}

void BitmapSprite::show(const BitmapFrame& rendered)
{
    // This copy shares the pixels and keeps them alive after the caller's frame is gone.
    image = rendered;
    image->showIn(*this);
    setX(0);
    setY(0);
}

} // namespace engine
