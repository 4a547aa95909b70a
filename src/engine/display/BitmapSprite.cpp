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
    setX(0);
    setY(0);
}

double BitmapSprite::x() const
{
    return Bitmap::x() - (image ? image->offsetX : 0);
}

double BitmapSprite::y() const
{
    return Bitmap::y() - (image ? image->offsetY : 0);
}

void BitmapSprite::setX(double x)
{
    Bitmap::setX(x + (image ? image->offsetX : 0));
}

void BitmapSprite::setY(double y)
{
    Bitmap::setY(y + (image ? image->offsetY : 0));
}

} // namespace engine
