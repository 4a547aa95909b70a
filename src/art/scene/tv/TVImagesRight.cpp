/*
 * Picks the right screen's offset; TvImages builds and switches the pictures.
 */
#include "art/scene/tv/TVImagesRight.h"

namespace zorvath::art {

TVImagesRight::TVImagesRight()
    : TvImages(TvSide::right)
{ }

} // namespace zorvath::art
