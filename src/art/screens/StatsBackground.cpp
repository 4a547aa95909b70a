#include "art/screens/StatsBackground.h"

#include "art/screens/MenuArt.h"

namespace zorvath::art {

StatsBackground::StatsBackground()
{
    // The splash's stadium, dimmed behind the menu so the scoreboard and the buttons read well.
    addNightStadium(*this, 0.55);
}

} // namespace zorvath::art
