#pragma once

#include "art/screens/BlackOverlayCentred.h"
#include "art/screens/TapToPlay.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Signal.h"

namespace zorvath {

// A full-screen black overlay with the tap-to-play picture, waiting for a tap on the overlay.
// It does not remove itself.
class TapToPlayScreen : public platform::DisplayObjectContainer {
public:
    TapToPlayScreen();

    // Each click of the overlay; a click on the picture does not count.
    platform::Signal<> close;

private:
    void onOverlayClick(platform::Event& event);

    art::BlackOverlayCentred overlay_;
    art::TapToPlay picture_;
};

} // namespace zorvath
