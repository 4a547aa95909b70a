#include "states/delivery/DeliveryManagerProvider.h"

#include "display/BallAnimator.h"
#include "engine/events/TickProvider.h"
#include "model/Delivery.h"
#include "states/delivery/DeliveryManager.h"

#include <algorithm>

namespace zorvath {

struct DeliveryManagerProvider::Owned {
    std::unique_ptr<Delivery> delivery;
    std::unique_ptr<BallAnimator> ballAnimator;
    std::unique_ptr<DeliveryManager> manager;
};

DeliveryManagerProvider::DeliveryManagerProvider(GameState& gameState, engine::TickProvider& tickProvider,
    ShotControl& shotControl, GameDisplay& display, engine::SoundManager& soundManager, FeatureManager& featureManager,
    BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens, RandomSource& random)
    : gameState_(gameState)
    , tickProvider_(tickProvider)
    , shotControl_(shotControl)
    , display_(display)
    , soundManager_(soundManager)
    , featureManager_(featureManager)
    , baseballSoundProvider_(baseballSoundProvider)
    , helpScreens_(helpScreens)
    , random_(random)
{
    release(makeManager());
}

// Managers go before their animators and records, which they still use while they go.
DeliveryManagerProvider::~DeliveryManagerProvider()
{
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        (*it)->manager.reset();
}

DeliveryManager& DeliveryManagerProvider::newDeliveryManager()
{
    DeliveryManager* manager = nullptr;
    if (!managers_.empty()) {
        manager = managers_.back();
        managers_.pop_back();
    } else {
        manager = &makeManager();
    }
    manager->complete.add(this, &DeliveryManagerProvider::managerComplete);
    return *manager;
}

void DeliveryManagerProvider::managerComplete(DeliveryManager& manager)
{
    release(manager);
}

// A cancelled ball sends no `complete`, so its manager would never come back; it is freed here
// instead, without the listeners that game-flow states left on it (the bonus mode does not
// remove its own from balls still in flight), so the pool stays as small as in play.
void DeliveryManagerProvider::cancelAllDeliveries()
{
    for (DeliveryManager* manager : all_) {
        const bool inPlay = manager->inPlay();
        manager->cancelDelivery();
        if (!inPlay)
            continue;
        manager->complete.removeAll();
        manager->complete.add(this, &DeliveryManagerProvider::managerComplete);
        release(*manager);
    }
}

DeliveryManager& DeliveryManagerProvider::makeManager()
{
    auto owned = std::make_unique<Owned>();
    owned->delivery = std::make_unique<Delivery>();
    owned->ballAnimator = std::make_unique<BallAnimator>(display_, tickProvider_.tick(), soundManager_);
    owned->manager = std::make_unique<DeliveryManager>(*owned->delivery, gameState_, tickProvider_, shotControl_,
        display_, *owned->ballAnimator, soundManager_, featureManager_, baseballSoundProvider_, helpScreens_, random_);
    DeliveryManager& manager = *owned->manager;
    manager.complete.add(this, &DeliveryManagerProvider::managerComplete);
    owned_.push_back(std::move(owned));
    all_.push_back(&manager);
    return manager;
}

void DeliveryManagerProvider::release(DeliveryManager& manager)
{
    if (std::find(managers_.begin(), managers_.end(), &manager) == managers_.end())
        managers_.push_back(&manager);
}

} // namespace zorvath
