/*
 * Pools delivery managers so that a finished one can serve again. A request takes the manager
 * returned last, if one is idle, and subscribes `managerComplete` to it, which puts it back in the
 * pool when its delivery completes. Callers get a reference and hand nothing back themselves on
 * that path.
 */
#include "services/DeliveryManagerProvider.h"

#include "services/DeliveryManager.h"

#include <stdexcept>

namespace zorvath {

struct DeliveryManagerProvider::Owned { };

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
{ }

DeliveryManagerProvider::~DeliveryManagerProvider() = default;

DeliveryManager& DeliveryManagerProvider::newDeliveryManager()
{
    if (!managers_.empty()) {
        // Last in, first out: with A and then B returned, B goes out first. It leaves `managers_`,
        // so two callers can't be given the same one.
        DeliveryManager* manager = managers_.back();
        managers_.pop_back();
        manager->complete.add(this, &DeliveryManagerProvider::managerComplete);
        return *manager;
    }
    return makeManager();
}

void DeliveryManagerProvider::managerComplete(DeliveryManager& manager)
{
    managers_.push_back(&manager);
}

void DeliveryManagerProvider::cancelAllDeliveries()
{
    // Walks `all_` and not `managers_`, which has lost the managers that are handed out.
    for (DeliveryManager* manager : all_)
        manager->cancelDelivery();
}

DeliveryManager& DeliveryManagerProvider::makeManager()
{
    throw std::logic_error("DeliveryManagerProvider: no ball animator yet");
}

void DeliveryManagerProvider::release(DeliveryManager& manager)
{
    managers_.push_back(&manager);
}

} // namespace zorvath
