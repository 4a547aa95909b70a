#include "platform/Bitmap.h"

#include "platform/Painter.h"

namespace platform {

void Bitmap::paintContent(Painter& painter) const
{
    if (data_)
        painter.paintImage(*data_, offsetX_, offsetY_, smoothing_, pixelSnapping_);
    if (tiles_) {
        for (const TiledImage::Piece& piece : tiles_->pieces)
            painter.paintImage(*piece.image, offsetX_ + piece.x, offsetY_ + piece.y, smoothing_, pixelSnapping_);
    }
}

} // namespace platform
