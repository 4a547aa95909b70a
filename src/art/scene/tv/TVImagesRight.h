#pragma once

#include "art/scene/tv/TvImages.h"

namespace zorvath::art {

// The still pictures on the right TV.
class TVImagesRight : public TvImages {
public:
    TVImagesRight();
};

} // namespace zorvath::art
