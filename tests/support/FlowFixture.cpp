/*
 * Builds the game's parts on a headless stage with a manual clock and drives them frame by frame
 * for tests. The constructor makes the services, then the parts through buildParts, and the
 * application last. From then on step moves the clock and runs one application frame, and run and
 * runUntil are loops over it. Sounds, analytics, errors and opened addresses pile up in recorders,
 * some of which the query methods filter.
 */
#include "support/FlowFixture.h"

#include "GameServices.h"
#include "art/sound/SoundCatalogue.h"
#include "config/Levels.h"
#include "config/ScreenSize.h"
#include "config/Strokes.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/FrameEvent.h"
#include "platform/TextField.h"
#include "support/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zorvath_test_support {

namespace {

constexpr double SOUND_SECONDS = 0.05;

std::shared_ptr<const platform::PcmSound> shortSilence()
{
    auto sound = std::make_shared<platform::PcmSound>();
    // The cast comes before the multiplication so that each channel gets the same whole number of
    // samples: at 22050 a second and two channels, 1102.5 becomes 1102 and the buffer 2204, not
    // 2205.
    sound->samples.assign(static_cast<std::size_t>(SOUND_SECONDS * sound->sampleRate) * sound->channels, 0);
    return sound;
}

} // namespace

FlowFixture::ScreenSetup::ScreenSetup(const Options& options, platform::Stage& stage)
{
    resetProcessState(options.levelType);
    zorvath::ScreenSize::init(options.width, options.height, &stage);
}

// Runs after the parts, declared later, are gone; the empty value keeps a level type chosen here
// from reaching the next fixture.
FlowFixture::ScreenSetup::~ScreenSetup()
{
    resetProcessState(std::nullopt);
}

FlowFixture::FlowFixture()
    : FlowFixture(Options {})
{ }

// Members are initialised in the order the header declares them. The parts have to follow all that
// buildParts touches, and the references after them bind to objects inside the finished parts. The
// stage is landscape whichever way the sizes are given: 410 by 888 becomes 888 by 410.
FlowFixture::FlowFixture(Options options)
    : options_(std::move(options))
    , stage(std::max(options_.width, options_.height), std::min(options_.width, options_.height))
    , screen_(options_, stage)
    , lifecycle(options_.storage.empty() ? ownDirectory_.path() : options_.storage)
    , ticks(root.enterFrame(), clock)
    , parts_(buildParts())
    , soundManager(parts_->sounds())
    , gameState(&parts_->model())
    , shotControl(dynamic_cast<zorvath::TouchShotControl&>(parts_->shotControl()))
    , featureManager(parts_->features())
    , baseballSounds(parts_->baseballSounds())
    , helpScreens(&parts_->helpScreens())
{
    platform::Application::Hooks hooks;
    hooks.onFrame = [] { platform::dispatchFrame(); };
    if (options_.render)
        hooks.onRender = [this] { backend.render(); };
    app_ = std::make_unique<platform::Application>(lifecycle, timers, soundDevice, extensions, boundary, hooks);
    ticks.start();
}

std::unique_ptr<zorvath::GameParts> FlowFixture::buildParts()
{
    // Connected first, so errors reported while the parts are being built are kept too.
    errorListening_
        = boundary.uncaughtError.connect([this](const platform::UncaughtError& error) { errors.push_back(error); });
    for (const zorvath::art::SoundCatalogueEntry& entry : zorvath::art::soundCatalogue())
        soundDevice.registerSound(std::string(entry.soundType), shortSilence());
    if (options_.adverts.has_value()) {
        network = std::make_unique<platform::SimulatedAdNetwork>(timers, clock, lifecycle, *options_.adverts);
        network->install(extensions, std::string(zorvath::MoPub::EXTENSION_ID));
    }
    stage.addChild(root);
    ticks.addFixed(&machine, &engine::StateMachine::update);

    stores = std::make_unique<zorvath::StoreManager>(lifecycle.storageDirectory(), analytics);
    stores->init();
    const zorvath::GameServices services { stage, clock, timers, lifecycle, soundDevice, recorder, extensions, random,
        nullptr, boundary, [this](const std::string& url) { urlsOpened.push_back(url); } };
    return std::make_unique<zorvath::GameParts>(services,
        zorvath::GameParts::Shared {
            root, gameContainer, ticks, machine, *stores, analytics, true, options_.platform });
}

FlowFixture::~FlowFixture()
{
    // The application goes before the parts because it drives the frames that reach them. Once the
    // parts are reset, references into them such as soundManager dangle and must not be used.
    ticks.stop();
    app_.reset();
    parts_.reset();
}

zorvath::GameDisplay& FlowFixture::display()
{
    // The build spreads over frames, so the first call moves the clock. The limit of 10 seconds is
    // reached after 589 frames of 17 ms, 10013 ms in all.
    if (parts_->display() == nullptr) {
        parts_->buildDisplay();
        if (!runUntil([this] { return parts_->isBuilt(); }, 10))
            throw std::runtime_error("The game display was not built");
    }
    return *parts_->display();
}

zorvath::DeliveryManagerProvider& FlowFixture::deliveries()
{
    // The pool is built with the display.
    static_cast<void>(display());
    return *parts_->deliveries();
}

void FlowFixture::playLevel(int typeId, int level)
{
    gameState->reset();
    gameState->level = level;
    gameState->currentLevel = &zorvath::Levels::getLevelByTypeId(typeId, level, random);
    gameState->playing = true;
    // Level 1 runs at 1.01 and level 10 at 1.1.
    ticks.speedAdjust = 1 + 0.01 * level;
    shotControl.initialise();
}

void FlowFixture::step()
{
    step(options_.frameMilliseconds);
}

void FlowFixture::step(int milliseconds)
{
    clock.advance(milliseconds);
    app_->step();
}

void FlowFixture::steps(int count)
{
    for (int i = 0; i < count; ++i)
        step();
}

void FlowFixture::run(double seconds)
{
    // Whole frames can overshoot the target: 0.1 seconds is 100 ms, reached after six frames of 17
    // ms at 102. The frame length must be above zero, or the loop never ends.
    const std::int64_t until = clock.getTimer() + static_cast<std::int64_t>(std::ceil(seconds * 1000));
    while (clock.getTimer() < until)
        step();
}

bool FlowFixture::runUntil(const std::function<bool()>& done, double maxSeconds)
{
    const std::int64_t until = clock.getTimer() + static_cast<std::int64_t>(std::ceil(maxSeconds * 1000));
    while (!done()) {
        // The condition is tested before the deadline, so one that comes true on the last frame
        // still counts, and a limit of zero tests it once without a frame.
        if (clock.getTimer() >= until)
            return false;
        step();
    }
    return true;
}

void FlowFixture::tap(const platform::DisplayObject& object)
{
    backend.tap(object);
}

void FlowFixture::tap(double stageX, double stageY)
{
    backend.tap(stageX, stageY);
}

void FlowFixture::pressKey(platform::KeyCode key)
{
    backend.pressKey(key);
}

void FlowFixture::tapShot(int shot)
{
    tap(shot == zorvath::Strokes::SHOT_LEFT ? shotControl.leftButton() : shotControl.rightButton());
}

std::vector<std::string> FlowFixture::soundsPlayed() const
{
    std::vector<std::string> types;
    const auto& playbacks = soundDevice.playbacks();
    // The start is the mark that clearRecordings last set; the device's own list is not emptied,
    // so positions in it stay valid.
    for (std::size_t i = soundsSeen_; i < playbacks.size(); ++i) {
        if (!playbacks[i].generated)
            types.push_back(playbacks[i].soundType);
    }
    return types;
}

std::size_t FlowFixture::soundCount(std::string_view soundType) const
{
    const std::vector<std::string> types = soundsPlayed();
    return static_cast<std::size_t>(std::count(types.begin(), types.end(), soundType));
}

void FlowFixture::clearRecordings()
{
    soundsSeen_ = soundDevice.playbacks().size();
    recorder.calls.clear();
}

std::vector<std::string> FlowFixture::analyticsEvents() const
{
    std::vector<std::string> names;
    for (const platform::RecordingAnalytics::Call& call : recorder.calls) {
        if (call.kind == "event")
            names.push_back(call.name);
    }
    return names;
}

std::vector<std::string> FlowFixture::visibleTexts(const platform::DisplayObject& object)
{
    std::vector<std::string> texts;
    // The walk goes depth first and gives up at a hidden node, so a visible child below it is not
    // reported. It is a std::function so that the lambda can call itself by name.
    const std::function<void(const platform::DisplayObject&)> walk = [&](const platform::DisplayObject& node) {
        if (!node.visible())
            return;
        if (const auto* field = dynamic_cast<const platform::TextField*>(&node)) {
            if (std::find(texts.begin(), texts.end(), field->text()) == texts.end())
                texts.push_back(field->text());
            return;
        }
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&node)) {
            for (int i = 0; i < container->numChildren(); ++i)
                walk(*container->getChildAt(i));
        }
    };
    walk(object);
    return texts;
}

int FlowFixture::gameValue(std::string_view id) const
{
    // Read from the store and not from the model in gameState.
    return stores->gameStatsStore->retrieve(id);
}

} // namespace zorvath_test_support
