#pragma once

namespace engine {
class SoundManager;
class TickProvider;
} // namespace engine

namespace zorvath {

class BaseballSoundProvider;
class FeatureManager;
class GameDisplay;
class GameState;

// Registers one object of each of the sixteen feature kinds with the manager, each on the
// collaborators it uses.
void addLevelFeatures(FeatureManager& manager, GameState& gameState, GameDisplay& display,
    engine::SoundManager& soundManager, engine::TickProvider& tickProvider, BaseballSoundProvider& ballparkSounds);

} // namespace zorvath
