/*
 * Paints a bitmap's single image or its tiled pieces at the image offset, and tells whether a
 * matrix puts them on whole pixels.
 */
#include "platform/Bitmap.h"

#include "platform/Painter.h"

#include <cmath>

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

bool Bitmap::drawsPerPixel(const Matrix& toDevice) const
{
    if (!toDevice.isTranslation())
        return false;
    if (pixelSnapping_)
        return true;
    // Without snapping, position and offset must add up to whole pixels: 10.5 plus 0.5 passes,
    // 10.5 plus 0 does not.
    const Matrix m = toDevice.concat(Matrix::translation(offsetX_, offsetY_));
    return m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

} // namespace platform
