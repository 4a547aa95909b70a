#pragma once

#include "features/Feature.h"

namespace zorvath {

class GameState;

// The pitch marker: where each ball will land is marked as it is bowled.
class ShowPraco final : public Feature {
public:
    explicit ShowPraco(GameState& gameState);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::ShowPraco; }
    void applyInstant() override;
    void remove() override;

private:
    GameState& gameState_;
};

} // namespace zorvath
