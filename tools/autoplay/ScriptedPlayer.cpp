#include "ScriptedPlayer.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Stage.h"
#include "platform/VideoOverlay.h"

#include <functional>

namespace zorvath::autoplay {

namespace {

platform::VideoOverlay::Control controlFor(VideoAnswer answer)
{
    switch (answer) {
    case VideoAnswer::completed:
        return platform::VideoOverlay::Control::watchToEnd;
    case VideoAnswer::closed:
        return platform::VideoOverlay::Control::close;
    case VideoAnswer::failed:
        return platform::VideoOverlay::Control::fail;
    case VideoAnswer::late:
        return platform::VideoOverlay::Control::closeRewardLate;
    }
    return platform::VideoOverlay::Control::close;
}

const char* answerName(VideoAnswer answer)
{
    switch (answer) {
    case VideoAnswer::completed:
        return "completed";
    case VideoAnswer::closed:
        return "closed";
    case VideoAnswer::failed:
        return "failed";
    case VideoAnswer::late:
        return "late";
    }
    return "";
}

// Depth first in drawing order, so the last match is the topmost; hidden branches are skipped.
void findVisibleIn(platform::DisplayObject& object, const std::string& name, platform::DisplayObject*& found)
{
    if (!object.visible())
        return;
    if (object.name() == name)
        found = &object;
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            findVisibleIn(*container->getChildAt(i), name, found);
    }
}

} // namespace

ScriptedPlayer::ScriptedPlayer(const PlayerOptions& options)
    : trace_(options.trace)
{
    trace_.write(TraceLine(0, "launch")
                     .integer("width", options.width)
                     .integer("height", options.height)
                     .integer("seed", static_cast<std::int64_t>(options.seed)));
    HeadlessGame::Options game;
    game.width = options.width;
    game.height = options.height;
    game.seed = options.seed;
    game.realSounds = options.realSounds;
    game.analytics = [this, data = options.data](const platform::Clock& clock) -> platform::AnalyticsService& {
        storedAnalytics_ = std::make_unique<platform::JsonLinesAnalytics>(data, clock);
        analytics_ = std::make_unique<TracingAnalytics>(*storedAnalytics_, trace_, [this] { return frame(); });
        return *analytics_;
    };
    std::filesystem::create_directories(options.data);
    game_ = std::make_unique<HeadlessGame>(options.data, game);
    game_->sound.onPlay = [this](const platform::RecordingSoundDevice::Playback& playback) { traceSound(playback); };
    engine::StateMachine& machine = game_->game().machine();
    // The splash was entered while the game was being made.
    traceStateChange("game", engine::StateChange { "null", machine.currentStateName() });
    gameStates_
        = machine.stateChanged.connect([this](const engine::StateChange& change) { traceStateChange("game", change); });
    errors_ = game_->errors.uncaughtError.connect([this](const platform::UncaughtError& error) { traceError(error); });
}

ScriptedPlayer::~ScriptedPlayer()
{
    gameStates_.reset();
    errors_.reset();
    if (game_ != nullptr)
        game_->sound.onPlay = nullptr;
    game_.reset();
}

ScriptedPlayer::Ending ScriptedPlayer::run(const std::vector<Command>& commands)
{
    for (const Command& command : commands) {
        runCommand(command);
        if (command.kind == Command::Kind::quit)
            return Ending::quit;
        if (command.kind == Command::Kind::kill)
            return Ending::kill;
    }
    trace_.write(TraceLine(frame(), "end"));
    return Ending::scriptEnd;
}

void ScriptedPlayer::runCommand(const Command& command)
{
    switch (command.kind) {
    case Command::Kind::frames:
        for (std::int64_t i = 0; i < command.count; ++i)
            step();
        break;
    case Command::Kind::until:
        for (std::int64_t i = 0;; ++i) {
            if (game_->stateName() == command.text)
                break;
            if (i == command.count)
                throw ScriptError(command.line,
                    "the game did not reach " + command.text + " in " + std::to_string(command.count)
                        + " frames (it is in " + std::string(game_->stateName()) + ")");
            step();
        }
        break;
    case Command::Kind::tapAt:
        tapAt(command.x, command.y);
        break;
    case Command::Kind::tapName:
        if (!tapNamed(command.text))
            throw ScriptError(command.line, "no visible object is named \"" + command.text + "\"");
        break;
    case Command::Kind::press:
    case Command::Kind::pressAtSlot:
        throw ScriptError(command.line, "shot presses are not supported yet");
    case Command::Kind::keyBack:
        keyBack();
        break;
    case Command::Kind::deactivate:
        deactivate();
        break;
    case Command::Kind::activate:
        activate();
        break;
    case Command::Kind::answerVideo:
        answerVideo(command.answer);
        break;
    case Command::Kind::screenshot:
        screenshot(command.text);
        break;
    case Command::Kind::quit:
        quit();
        break;
    case Command::Kind::kill:
        kill();
        break;
    }
}

bool ScriptedPlayer::step()
{
    if (ended_)
        return false;
    const bool running = game_->step();
    game_->sound.forgetEnded();
    answerVideoWhenShown();
    return running;
}

void ScriptedPlayer::answerVideoWhenShown()
{
    platform::VideoOverlay* overlay = game_->adverts.overlay();
    if (overlay == nullptr || overlay == answered_ || overlay->kind() != platform::VideoOverlay::Kind::rewardedVideo)
        return;
    answered_ = overlay;
    if (!answer_)
        return;
    const VideoAnswer answer = *answer_;
    answer_.reset();
    trace_.write(TraceLine(frame(), "videoAnswer").text("answer", answerName(answer)));
    game_->errors.run([&] { overlay->choose(controlFor(answer)); });
}

void ScriptedPlayer::tapAt(double x, double y)
{
    trace_.write(TraceLine(frame(), "tap").number("x", x).number("y", y));
    if (platform::VideoOverlay* overlay = game_->adverts.overlay()) {
        // An advert on the screen takes every input, as in the window.
        const double width = game_->stage.stageWidth();
        const double height = game_->stage.stageHeight();
        game_->errors.run([&] {
            overlay->pointerDown(x, y, width, height);
            overlay->pointerUp(x, y, width, height);
        });
        return;
    }
    game_->errors.run([&] { game_->backend.pointerDown(x, y); });
    game_->errors.run([&] { game_->backend.pointerUp(x, y); });
}

platform::DisplayObject* ScriptedPlayer::findVisible(const std::string& name)
{
    platform::DisplayObject* found = nullptr;
    findVisibleIn(game_->stage, name, found);
    return found;
}

bool ScriptedPlayer::tapNamed(const std::string& name)
{
    platform::DisplayObject* object = findVisible(name);
    if (object == nullptr)
        return false;
    const auto [x, y] = platform::HeadlessBackend::centreOf(*object);
    trace_.write(TraceLine(frame(), "tapObject").text("name", name));
    tapAt(x, y);
    return true;
}

void ScriptedPlayer::keyBack()
{
    trace_.write(TraceLine(frame(), "key").text("key", "back"));
    if (platform::VideoOverlay* overlay = game_->adverts.overlay()) {
        game_->errors.run([&] { overlay->backKey(); });
        return;
    }
    game_->errors.run([&] { game_->backend.pressKey(platform::KeyCode::back); });
}

void ScriptedPlayer::deactivate()
{
    trace_.write(TraceLine(frame(), "deactivate"));
    game_->deactivate();
}

void ScriptedPlayer::activate()
{
    trace_.write(TraceLine(frame(), "activate"));
    game_->activate();
}

void ScriptedPlayer::screenshot(const std::string& file)
{
    game_->screenshot(file);
    trace_.write(TraceLine(frame(), "screenshot").text("file", file));
}

void ScriptedPlayer::quit()
{
    trace_.write(TraceLine(frame(), "quit"));
    game_->quit();
    // The quit request is handled as the next frame begins.
    for (int i = 0; i < 2 && step(); ++i) { }
    ended_ = true;
}

void ScriptedPlayer::kill()
{
    trace_.write(TraceLine(frame(), "kill"));
    ended_ = true;
}

void ScriptedPlayer::traceStateChange(std::string_view machine, const engine::StateChange& change)
{
    trace_.write(
        TraceLine(frame(), "state").text("machine", machine).text("from", change.previous).text("to", change.current));
}

void ScriptedPlayer::traceSound(const platform::RecordingSoundDevice::Playback& playback)
{
    trace_.write(TraceLine(frame(), "sound")
                     .text("sound", playback.generated ? "(generated)" : playback.soundType)
                     .integer("plays", playback.playCount)
                     .number("volume", playback.volume));
}

void ScriptedPlayer::traceError(const platform::UncaughtError& error)
{
    trace_.write(TraceLine(frame(), "uncaughtError")
                     .text("message", error.message)
                     .integer("id", error.errorID)
                     .text("state", game_ != nullptr ? game_->stateName() : "null"));
}

} // namespace zorvath::autoplay
