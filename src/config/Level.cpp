/*
 * Builds a level type from its table row and draws random deliveries from its list, which it
 * refers to but does not own.
 */
#include "config/Level.h"

#include "config/RandomSource.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace zorvath {

Level::Level(int type, EntryState state, int pace, std::span<const int> deliveries, std::vector<FeatureId> features)
    : type(type)
    , state(state)
    , pace(pace)
    , deliveries(deliveries)
    , sixthBallDeliveries(deliveries)
    , features(std::move(features))
{
    // Checked once here so that both draws below can index without testing for an empty list.
    if (deliveries.empty())
        throw std::invalid_argument("Level type " + std::to_string(type) + " has no deliveries");
}

int Level::getRandomDelivery(RandomSource& random) const
{
    return deliveries[random.index(deliveries.size())];
}

int Level::getRandomSuperSixthDelivery(RandomSource& random) const
{
    // Starts out as the same list as the ordinary deliveries, so the odds are the same.
    return sixthBallDeliveries[random.index(sixthBallDeliveries.size())];
}

} // namespace zorvath
