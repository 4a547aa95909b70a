#include "engine/display/BitmapSprite.h"

#include "engine/display/BitmapConverters.h"

namespace engine {

BitmapSprite::BitmapSprite()
{
    setPixelSnapping(true);
    setSmoothing(false);
}

void BitmapSprite::init(const platform::DisplayObject& art, double scaleX, double scaleY)
{
    image = convertDisplayObjectToBitmap(art, scaleX, scaleY);
    setBitmapData(image->bitmapData);
    setImageOffset(image->offsetX, image->offsetY);
    setX(0);
    setY(0);
}

} // namespace engine
