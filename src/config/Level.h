#pragma once

#include "config/EntryState.h"
#include "config/FeatureId.h"

#include <span>
#include <vector>

namespace zorvath {

class RandomSource;

// One level type: its entry state, the pace shown, the deliveries it bowls and its features in
// the order they are applied.
class Level {
public:
    // `deliveries` must be one of the level tables' own lists, which outlive every level: other
    // code recognises a list by identity (its address), never by contents. Throws
    // std::invalid_argument for an empty list.
    Level(int type, EntryState state, int pace, std::span<const int> deliveries, std::vector<FeatureId> features);

    [[nodiscard]] int getRandomDelivery(RandomSource& random) const;
    [[nodiscard]] int getRandomSuperSixthDelivery(RandomSource& random) const;

    // Whether this level bowls from that very list.
    [[nodiscard]] bool bowlsFrom(std::span<const int> list) const
    {
        return deliveries.data() == list.data() && deliveries.size() == list.size();
    }

    const int type;
    const EntryState state;
    const int pace;
    const std::span<const int> deliveries;
    const std::span<const int> sixthBallDeliveries;
    const std::vector<FeatureId> features;
};

} // namespace zorvath
