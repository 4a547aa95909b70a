/*
 * Turns the system's services and the controller's shared objects into a working game, in an order
 * set by which part takes a reference to which. The constructor makes what can exist without a
 * display; `buildDisplay` then starts the display and returns, and the display's completion signal
 * brings control back to `displayBuilt` for the rest. Each later part is handed dereferenced
 * pointers to earlier ones, so moving a line up can dereference a null pointer. The states come
 * near the end because they take nearly everything made before them, and `built` is sent last.
 */
#include "GameParts.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "data/StoreManager.h"
#include "display/AdManager.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "features/LevelFeatures.h"
#include "model/GameState.h"
#include "services/BaseballSoundProvider.h"
#include "services/HelpScreens.h"
#include "services/KeyboardShotControl.h"
#include "services/TouchShotControl.h"
#include "states/Pause.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "states/game/AdInterstitial.h"
#include "states/game/AdRewardedVideo.h"
#include "states/game/EndGame.h"
#include "states/game/ExtraLife.h"
#include "states/game/GameStats.h"
#include "states/game/InitDelivery.h"
#include "states/game/InitGame.h"
#include "states/game/InitLevel.h"
#include "states/game/InitSixtySecs.h"
#include "states/game/PlaySixtySecs.h"
#include "states/game/PreGame.h"
#include "states/game/RestartGame.h"
#include "states/game/ResumeGame.h"
#include "states/game/StartGame.h"
#include "states/game/Welcome.h"

#include <algorithm>

namespace zorvath {

// The stores must be initialised before this runs, as the settings and stats stores are
// dereferenced here. `shared_` copies a struct of references, so the root, container, ticks,
// machine, stores and analytics must outlive this object.
GameParts::GameParts(const GameServices& services, const Shared& shared)
    : services_(services)
    , shared_(shared)
    , screens_ { shared.analytics, services.openUrl, services.mobileServices }
{
    StoreManager& stores = shared_.stores;
    platform::Signal<double>& fixedTick = shared_.ticks.fixedTick();
    adManager_ = std::make_unique<AdManager>(*stores.statsStore, services_.extensions);
    // Index 0 puts the container beneath whatever the root already shows.
    shared_.root.addChildAt(shared_.container, 0);
    model_ = std::make_unique<GameState>(stores, fixedTick, shared_.analytics);
    if (shared_.isMobile)
        shotControl_ = std::make_unique<TouchShotControl>(shared_.root, fixedTick);
    else
        shotControl_ = std::make_unique<KeyboardShotControl>(shared_.root, fixedTick);
    // Sound runs on the absolute tick, while the model and the shot input take the fixed one.
    sounds_ = std::make_unique<engine::SoundManager>(shared_.ticks.absoluteTick(), services_.sound);
    // The saved setting is applied as soon as the manager exists, before another part is given it.
    sounds_->setVolume(stores.settingsStore->soundOn() ? 1 : 0);
    baseballSounds_ = std::make_unique<BaseballSoundProvider>(services_.random);
    features_ = std::make_unique<FeatureManager>();
    // Made last because it takes references to the model, shot input and sounds above.
    helpScreens_ = std::make_unique<HelpScreens>(stores, shared_.container, *model_, *shotControl_, *sounds_);
}

// Defined here, where the part types are complete: the header only declares them, and `unique_ptr`
// cannot delete an incomplete type.
GameParts::~GameParts() = default;

void GameParts::buildDisplay()
{
    display_ = std::make_unique<GameDisplay>(services_.timers);
    display_->setX(ScreenSize::displayOffset.x);
    display_->setY(ScreenSize::displayOffset.y);
    // Connected before `init`, so a completion sent from within `init` would still be heard.
    display_->initialisationComplete.add(this, &GameParts::displayBuilt);
    display_->init(shared_.ticks.fixedTick(), *sounds_);
}

void GameParts::displayBuilt()
{
    // Disconnected first, so a repeated signal cannot build the parts a second time over those in
    // use.
    display_->initialisationComplete.remove(this, &GameParts::displayBuilt);
    shared_.container.addChildAt(*display_, 0);
    // The pause menu and most of the states take a reference to the button, so it must exist
    // before them.
    createPauseButton();
    addLevelFeatures(*features_, *model_, *display_, *sounds_, shared_.ticks, *baseballSounds_);
    // Comes before the pause menu, which takes a reference to the deliveries.
    deliveries_ = std::make_unique<DeliveryManagerProvider>(*model_, shared_.ticks, *shotControl_, *display_, *sounds_,
        *features_, *baseballSounds_, *helpScreens_, services_.random);
    pause_ = std::make_unique<Pause>(shared_.machine, *model_, *shotControl_, shared_.ticks, *deliveries_,
        *shared_.stores.settingsStore, *shared_.stores.statsStore, shared_.root, *sounds_, *pauseButton_, *helpScreens_,
        *display_, shared_.analytics);
    createStates();
    StartGame::renderScreenAhead(*display_, *shared_.stores.statsStore);
    // Sent last, so that a listener finds `isBuilt()` true and can already use `state<S>()` and
    // `pause()`.
    built.dispatch();
}

// The button hangs on the root and not in the container, so scale and offset are set on it
// directly.
void GameParts::createPauseButton()
{
    pauseButton_ = art::ArtCatalogue::standard().create("PauseButton");
    pauseButton_->setScaleX(ScreenSize::scale);
    pauseButton_->setScaleY(ScreenSize::scale);
    // Centres x on the strip between the two widths, then adds the offset if it is positive. With
    // a display width of 1136, a safe width of 1024 and an offset of 20, x is 1024 + 56 + 20 =
    // 1100; with an offset of -20 it is 1080.
    pauseButton_->setX(ScreenSize::safeDisplayWidth + (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2
        + std::max(0.0, ScreenSize::displayOffset.x));
    pauseButton_->setY(ScreenSize::displayOffset.y);
    // Appended, so it is drawn above the container at the bottom of the root.
    shared_.root.addChild(*pauseButton_);
    pauseButton_->setVisible(false);
}

// Needs the display, pause button and deliveries, so it can run only from `displayBuilt`, after
// they are made.
void GameParts::createStates()
{
    engine::StateMachine& machine = shared_.machine;
    engine::TickProvider& ticks = shared_.ticks;
    platform::Signal<double>& fixedTick = ticks.fixedTick();
    StoreManager& stores = shared_.stores;
    platform::DisplayObjectContainer& root = shared_.root;
    platform::Lifecycle& lifecycle = services_.lifecycle;
    RandomSource& random = services_.random;
    GameState& model = *model_;
    ShotControl& shots = *shotControl_;
    GameDisplay& display = *display_;
    platform::DisplayObject& pauseButton = *pauseButton_;
    engine::SoundManager& sounds = *sounds_;
    FeatureManager& features = *features_;
    HelpScreens& help = *helpScreens_;
    DeliveryManagerProvider& deliveries = *deliveries_;
    // Braces build the states in the order listed.
    states_ = std::make_unique<States>(
        States { std::make_shared<PreGame>(machine, model, *stores.statsStore, *stores.helpStore, display, pauseButton),
            std::make_shared<Welcome>(machine, shots, help, shared_.analytics),
            std::make_shared<StartGame>(machine, fixedTick, stores, screens_, root, display),
            std::make_shared<InitGame>(
                machine, model, shots, display, pauseButton, sounds, *stores.settingsStore, random, lifecycle),
            std::make_shared<RestartGame>(machine, model, shots, display, pauseButton, sounds, features, random),
            std::make_shared<InitLevel>(machine, model, features, display, help, ticks, random, lifecycle),
            std::make_shared<InitDelivery>(machine, model, deliveries, features, display, help),
            std::make_shared<InitSixtySecs>(machine, model, features, display, help, pauseButton, sounds, lifecycle),
            std::make_shared<PlaySixtySecs>(machine, model, deliveries, display, pauseButton, sounds),
            std::make_shared<AdInterstitial>(machine, model, sounds, *stores.settingsStore),
            std::make_shared<EndGame>(machine, fixedTick, model, shots, display, pauseButton, sounds,
                *stores.statsStore, root, *adManager_, shared_.platform),
            std::make_shared<AdRewardedVideo>(
                machine, fixedTick, model, root, *adManager_, sounds, *stores.settingsStore, shared_.platform),
            std::make_shared<ExtraLife>(machine, model, features, shots, display, help, pauseButton, lifecycle),
            std::make_shared<GameStats>(
                machine, model, shots, fixedTick, stores, display, root, pauseButton, sounds, lifecycle, screens_),
            std::make_shared<ResumeGame>(machine, model, *stores.gameStatsStore, *stores.settingsStore, display, sounds,
                shots, pauseButton, ticks, features, help, random, lifecycle) });
    // Unpacks the tuple into one `primeStates` call, with the states in tuple order. A state added
    // to `States` is registered without a change here, but must be given its place in the list
    // above.
    std::apply([&machine](const auto&... state) { machine.primeStates(state...); }, *states_);
}

} // namespace zorvath
