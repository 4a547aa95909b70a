#pragma once

#include "features/Feature.h"

namespace engine {
class TickProvider;
}

namespace zorvath {

// Balls fly faster: each application adds to the scaled tick's speed factor, which the next level start sets afresh.
class IncreaseDifficulty final : public Feature {
public:
    explicit IncreaseDifficulty(engine::TickProvider& tickProvider);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::IncreaseDifficulty; }
    void applyInstant() override;
    void remove() override;

private:
    static constexpr double SPEED_STEP = 0.1;

    engine::TickProvider& tickProvider_;
};

} // namespace zorvath
