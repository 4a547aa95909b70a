/*
 * Picks an entry's shot with a single random draw, so `shots` must hold at least one name.
 */
#include "config/ShotOutcome.h"

#include "config/RandomSource.h"

namespace zorvath {

std::string_view ShotOutcome::getRandomShot(RandomSource& random)
{
    selectedShot = shots[random.index(shots.size())];
    return selectedShot;
}

} // namespace zorvath
