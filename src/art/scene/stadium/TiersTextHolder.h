#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/TextField.h"

namespace zorvath::art::stadium {

// A holder of the banner's text field `textField`: centred on the holder's origin, wide enough for
// thirteen characters. Code sets the text and its colour.
class TiersTextHolder : public platform::DisplayObjectContainer {
public:
    TiersTextHolder();

    [[nodiscard]] platform::TextField& textField() { return textField_; }

private:
    platform::TextField textField_;
};

} // namespace zorvath::art::stadium
