#pragma once

#include <optional>

namespace zorvath_test_support {

// Puts the game's process-wide values back as a fresh process has them, so that a test, or a
// second launch in one process, starts as the game does: no database connection, no screen size,
// no level sequence drawn, no draws remembered by the stroke rows and no advert context of an
// earlier host. Every level of every game is then of `levelType`; of the drawn sequence when none.
void resetProcessState(std::optional<int> levelType);

} // namespace zorvath_test_support
