/*
 * Picks the left screen's offset; TvImages builds and switches the pictures.
 */
#include "art/scene/tv/TVImagesLeft.h"

namespace zorvath::art {

TVImagesLeft::TVImagesLeft()
    : TvImages(TvSide::left)
{ }

} // namespace zorvath::art
