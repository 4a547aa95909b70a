#include "platform/Bitmap.h"

#include "platform/Painter.h"

namespace platform {

void Bitmap::paintContent(Painter& painter) const
{
    if (data_)
        painter.paintImage(*data_, offsetX_, offsetY_, smoothing_, pixelSnapping_);
}

} // namespace platform
