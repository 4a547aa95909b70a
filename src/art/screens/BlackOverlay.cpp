#include "art/screens/BlackOverlay.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

BlackOverlay::BlackOverlay()
{
    // Placed at the display offset and scaled twice by the screen scale: this reaches past the
    // stage's edges for every scale from 0.5 up.
    addShape(*this).graphics().fillRect(-1100, -700, 3300, 1900, palette::SHADOW, screencolours::CARD_BACKDROP_ALPHA);
}

} // namespace zorvath::art
