/*
 * Runs timed cues from the front of a queue.
 */
#include "engine/fsm/StateEvent.h"

namespace engine {

void StateEvent::runDue(std::deque<StateEvent>& events, const double& elapsed)
{
    while (!events.empty() && events.front().time <= elapsed) {
        // Moved out first, since the cue may clear the list.
        StateEvent due = std::move(events.front());
        events.pop_front();
        due.func();
    }
}

} // namespace engine
