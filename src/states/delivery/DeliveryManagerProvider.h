#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class SoundManager;
class TickProvider;
} // namespace engine

namespace zorvath {

class BallAnimator;
class BaseballSoundProvider;
class Delivery;
class DeliveryManager;
class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class RandomSource;
class ShotControl;

// The pool of delivery managers. It is the first listener of every manager's `complete`, so a
// manager is free again before the game flow hears that its ball ended: normal play runs every
// ball on one manager, and the bonus mode grows the pool to the most balls in flight at once.
class DeliveryManagerProvider {
public:
    // Makes the first manager at once; `display` must be built.
    DeliveryManagerProvider(GameState& gameState, engine::TickProvider& tickProvider, ShotControl& shotControl,
        GameDisplay& display, engine::SoundManager& soundManager, FeatureManager& featureManager,
        BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens, RandomSource& random);
    DeliveryManagerProvider(const DeliveryManagerProvider&) = delete;
    DeliveryManagerProvider& operator=(const DeliveryManagerProvider&) = delete;
    ~DeliveryManagerProvider();

    // A manager ready to start a ball: the one freed last, or a new one.
    [[nodiscard]] DeliveryManager& newDeliveryManager();
    // The pool's own listener on every manager's `complete`.
    void managerComplete(DeliveryManager& manager);
    // Cancels the ball of every manager, in the order made. A cancelled manager goes back on the
    // free list with only the pool listening to it.
    void cancelAllDeliveries();

    // Every manager made, in the order made.
    [[nodiscard]] const std::vector<DeliveryManager*>& all() const { return all_; }
    [[nodiscard]] std::size_t freeCount() const { return managers_.size(); }

private:
    struct Owned;

    DeliveryManager& makeManager();
    void release(DeliveryManager& manager);

    GameState& gameState_;
    engine::TickProvider& tickProvider_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
    FeatureManager& featureManager_;
    BaseballSoundProvider& baseballSoundProvider_;
    HelpScreens& helpScreens_;
    RandomSource& random_;

    std::vector<std::unique_ptr<Owned>> owned_;
    std::vector<DeliveryManager*> all_;
    // The free list, a stack: the manager freed last is handed out first.
    std::vector<DeliveryManager*> managers_;
};

} // namespace zorvath
