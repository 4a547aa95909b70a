#include "features/IncreaseDifficulty.h"

#include "engine/events/TickProvider.h"

namespace zorvath {

IncreaseDifficulty::IncreaseDifficulty(engine::TickProvider& tickProvider)
    : tickProvider_(tickProvider)
{ }

void IncreaseDifficulty::applyInstant()
{
    tickProvider_.speedAdjust += SPEED_STEP;
}

void IncreaseDifficulty::remove()
{
    // The next level start sets the speed factor afresh.
}

} // namespace zorvath
