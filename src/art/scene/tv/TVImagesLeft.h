#pragma once

#include "art/scene/tv/TvImages.h"

namespace zorvath::art {

// The still pictures on the left TV.
class TVImagesLeft : public TvImages {
public:
    TVImagesLeft();
};

} // namespace zorvath::art
