#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Off drive: a long front-foot stride, a straight bat and a high finish over the front shoulder.
class Offdrive0 : public BatsmanClip {
public:
    Offdrive0();
};

} // namespace zorvath::art
