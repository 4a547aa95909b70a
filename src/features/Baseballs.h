/*
 * Declares a scene feature that needs one collaborator more than its base class holds, the source
 * of its sound.
 */
#pragma once

#include "features/SceneFeature.h"

namespace zorvath {

class BaseballSoundProvider;

// Baseballs, announced with a ballpark sound.
class Baseballs final : public SceneFeature {
public:
    Baseballs(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager,
        BaseballSoundProvider& ballparkSounds);

    [[nodiscard]] FeatureId kind() const override { return FeatureId::Baseballs; }
    void applyInstant() override;
    void remove() override;

private:
    // Held by reference and not owned, so it must outlive this feature.
    BaseballSoundProvider& ballparkSounds_;
};

} // namespace zorvath
