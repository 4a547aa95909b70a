#pragma once

namespace zorvath {

// The stadium's five lighting states.
enum class StadiumLight { bright, spotlights, blackout, glare, evileye };

} // namespace zorvath
