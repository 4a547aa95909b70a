#pragma once

#include "features/Feature.h"

namespace engine {
class SoundManager;
}

namespace zorvath {

class GameDisplay;
class GameState;

// A feature that changes the game model, the scene and what is heard. Unless it says otherwise,
// it is announced by the surprised crowd.
class SceneFeature : public Feature {
public:
    SceneFeature(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager)
        : gameState_(gameState)
        , display_(display)
        , soundManager_(soundManager)
    { }

    void apply() override;

protected:
    GameState& gameState_;
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
};

} // namespace zorvath
