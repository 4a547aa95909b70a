/*
 * Plays a list of script commands against a headless game and writes what happens to a trace.
 * Commands become pointer, key and lifecycle calls on the game, and step() runs a frame together
 * with the bookkeeping around it. Signals from the game's state machine, the delivery managers,
 * the sound device and the error reporter write to the same trace as they fire. Each delivery
 * manager has a Watched record whose flags are set by the signal handlers and turned into ball
 * lines by the next traceProcessedBalls. A command that cannot be carried out throws ScriptError
 * with its script line.
 */
#include "ScriptedPlayer.h"

#include "art/scene/hud/HudLeftLives.h"
#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightSpeed.h"
#include "art/scene/hud/HudRightTime.h"
#include "config/ScreenSize.h"
#include "config/ShotOutcome.h"
#include "config/Strokes.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/JsonText.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/VideoOverlay.h"
#include "services/ShotControl.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "states/delivery/DeliveryShots.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zorvath::autoplay {

namespace {

// The switch has no default, so a compiler can warn when an answer is added without a control. The
// return after it serves only a value outside the enumeration.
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

// These are the words the script itself uses, so a trace line can be matched with its command.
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
    // The object is tested before its children, so a child of the same name replaces its parent as
    // the match.
    if (object.name() == name)
        found = &object;
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            findVisibleIn(*container->getChildAt(i), name, found);
    }
}

// States are told apart by these names alone, so each must be spelled exactly as the state
// machines report it.
constexpr std::string_view NULL_STATE = "states.NullState";
constexpr std::string_view BALL_APPROACHING = "states.delivery.BallApproaching";
constexpr std::string_view BOWL_COMPLETE = "states.delivery.BowlComplete";

// Both states are one phase of a ball: moving from one to the other does not count as a new ball.
bool isBowling(std::string_view state)
{
    return state == "states.delivery.InitBowl" || state == "states.delivery.InitBowlShort";
}

// The HUD panels on the stage, by the name of their art.
void collectHud(
    const platform::DisplayObject& object, std::vector<std::pair<std::string, const platform::DisplayObject*>>& found)
{
    if (dynamic_cast<const art::HudLeftScore*>(&object) != nullptr)
        found.emplace_back("HudLeftScore", &object);
    else if (dynamic_cast<const art::HudLeftLives*>(&object) != nullptr)
        found.emplace_back("HudLeftLives", &object);
    else if (dynamic_cast<const art::HudRightSpeed*>(&object) != nullptr)
        found.emplace_back("HudRightSpeed", &object);
    else if (dynamic_cast<const art::HudRightTime*>(&object) != nullptr)
        found.emplace_back("HudRightTime", &object);
    // Hidden branches are walked as well, unlike in findVisibleIn; checkScreen leaves out the
    // hidden panels later.
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            collectHud(*container->getChildAt(i), found);
    }
}

} // namespace

// Puts the game's data and the trace side by side under one directory and turns real sounds off.
// Options not set here keep their defaults.
PlayerOptions quickOptions(const std::filesystem::path& directory, int width, int height)
{
    PlayerOptions options;
    options.data = directory / "data";
    options.trace = directory / "trace.jsonl";
    options.width = width;
    options.height = height;
    options.realSounds = false;
    return options;
}

// The trace opens first because everything after it may write to it. The game is made next, and
// the handlers are connected once it exists.
ScriptedPlayer::ScriptedPlayer(const PlayerOptions& options)
    : trace_(options.trace)
{
    // Written before there is a game, so the frame is given as 0 and this line comes ahead of
    // whatever the making of the game traces.
    trace_.write(TraceLine(0, "launch")
                     .integer("width", options.width)
                     .integer("height", options.height)
                     .integer("seed", static_cast<std::int64_t>(options.seed)));
    HeadlessGame::Options game;
    game.width = options.width;
    game.height = options.height;
    game.seed = options.seed;
    game.realSounds = options.realSounds;
    // The analytics need the game's clock, so they are made through this callback. The tracing
    // layer holds the stored one by reference and must be made second. Both belong to the player,
    // whose destructor drops the game before they go. `data` is captured by copy, so the callback
    // does not lean on the caller's options.
    game.analytics = [this, data = options.data](const platform::Clock& clock) -> platform::AnalyticsService& {
        storedAnalytics_ = std::make_unique<platform::JsonLinesAnalytics>(data, clock);
        analytics_ = std::make_unique<TracingAnalytics>(*storedAnalytics_, trace_, [this] { return frame(); });
        return *analytics_;
    };
    // A directory that exists already is left as it is, with the files of an earlier run.
    std::filesystem::create_directories(options.data);
    game_ = std::make_unique<HeadlessGame>(options.data, game);
    game_->sound.onPlay = [this](const platform::RecordingSoundDevice::Playback& playback) { traceSound(playback); };
    audible_ = options.audible;
    engine::StateMachine& machine = game_->game().machine();
    // The splash was entered while the game was being made.
    traceStateChange("game", engine::StateChange { "null", machine.currentStateName() });
    // The connections are kept in members so that the destructor can drop them while the game
    // still exists.
    gameStates_
        = machine.stateChanged.connect([this](const engine::StateChange& change) { traceStateChange("game", change); });
    errors_ = game_->errors.uncaughtError.connect([this](const platform::UncaughtError& error) { traceError(error); });
}

// Lets go in the reverse direction of control: first the handlers that point back at this player
// and its Watched records, then the audible output, which step() feeds from the game's sound
// device, and the game last. With the handlers gone, nothing the game does while it is torn down
// can reach a player that is half destroyed.
ScriptedPlayer::~ScriptedPlayer()
{
    deliveries_.clear();
    gameStates_.reset();
    errors_.reset();
    if (game_ != nullptr)
        game_->sound.onPlay = nullptr;
    if (audible_ != nullptr)
        audible_->release();
    game_.reset();
}

// Only a script that runs out of commands gets an "end" line. Quit and kill return without it,
// having written their own, and a ScriptError leaves through here with neither.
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
            // The state is tested before a frame is spent, so a state already reached costs none.
            // With a limit of 3 it is tested four times, with three frames between, before the
            // throw. A limit of 0 only asks whether the state holds now.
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
        // press() also refuses "hit" and "miss", but the parser lets only left and right through
        // without a slot, so the missing buttons are the one cause left here.
        if (!press(command.shot))
            throw ScriptError(command.line, "the shot buttons are not built yet");
        break;
    case Command::Kind::pressAtSlot:
        pressAtSlot(command.shot, command.slot, command.line);
        break;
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
    case Command::Kind::answerAdvert:
        answerAdvert(command.advert);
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

// Runs one frame and returns false when the game has stopped running or the player has ended;
// after the end it does nothing at all. Balls are traced on both sides of the frame: before it for
// what the inputs caused, after it for what the frame itself did.
bool ScriptedPlayer::step()
{
    if (ended_)
        return false;
    // What the inputs since the last frame cancelled.
    traceProcessedBalls();
    const bool running = game_->step();
    if (audible_ != nullptr)
        audible_->follow(game_->sound, game_->clock.getTimer());
    // Must come after audible_ has followed the device, which would otherwise miss the sounds that
    // ended in this frame.
    game_->sound.forgetEnded();
    // Managers added to the pool during the frame are picked up here, ahead of the tracing, so
    // that a ball processed from now on is not missed.
    watchDeliveries();
    traceProcessedBalls();
    // Last, because the frame just run may be the one that opened the video.
    answerVideoWhenShown();
    return running;
}

// Deals with each rewarded video once, telling them apart by the running count of videos shown. If
// the count is 3 and answeredVideo_ is 2, the video is new; answeredVideo_ becomes 3 and later
// frames return at once while the same overlay stays up.
void ScriptedPlayer::answerVideoWhenShown()
{
    platform::VideoOverlay* overlay = game_->adverts.overlay();
    if (overlay == nullptr || overlay->kind() != platform::VideoOverlay::Kind::rewardedVideo
        || game_->adverts.videosShown() == answeredVideo_)
        return;
    // Marked even if no answer is waiting, so a video is considered here only in the first frame
    // that finds it.
    answeredVideo_ = game_->adverts.videosShown();
    if (!answer_)
        return;
    // Taken out of answer_ before the overlay acts on it, so one answer serves one video whatever
    // choose() sets off.
    const VideoAnswer answer = *answer_;
    answer_.reset();
    trace_.write(TraceLine(frame(), "videoAnswer").text("answer", answerName(answer)));
    game_->errors.run([&] { overlay->choose(controlFor(answer)); });
}

// The table keeps the script's answer, the network's answer and the traced word in one row, so a
// new answer needs one new row. Each answer appears once, so at most one load is answered per
// call.
void ScriptedPlayer::answerAdvert(AdvertAnswer answer)
{
    using Load = platform::SimulatedAdNetwork::LoadAnswer;
    const struct {
        AdvertAnswer answer;
        Load load;
        const char* name;
    } answers[] = {
        { AdvertAnswer::loaded, Load::loaded, "loaded" },
        { AdvertAnswer::failed, Load::failed, "failed" },
        { AdvertAnswer::none, Load::none, "none" },
        { AdvertAnswer::late, Load::late, "late" },
    };
    for (const auto& entry : answers) {
        if (entry.answer == answer) {
            trace_.write(TraceLine(frame(), "advertAnswer").text("answer", entry.name));
            game_->adverts.answerNextLoad(entry.load);
        }
    }
}

// The pointer goes down and up with no frame between, so the game sees a whole tap within one
// frame number. The position is traced before it is used, which places the tap ahead of its
// effects in the trace.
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
    // Down and up are run as two separate events here, where the overlay receives both in one run.
    game_->errors.run([&] { game_->backend.pointerDown(x, y); });
    game_->errors.run([&] { game_->backend.pointerUp(x, y); });
}

// Finds what a player could see under a name. PAUSE_BUTTON is a reserved name: that button is
// taken from the game directly, and any other name is searched for from the stage down.
platform::DisplayObject* ScriptedPlayer::findVisible(const std::string& name)
{
    if (name == PAUSE_BUTTON) {
        platform::DisplayObject* button = game_->game().pauseButton();
        // An object shows only if all its parents do, so one hidden ancestor is enough to refuse
        // the button.
        for (platform::DisplayObject* at = button; at != nullptr; at = at->parent()) {
            if (!at->visible())
                return nullptr;
        }
        // A button that was made but is not attached to a stage counts as not found. A null button
        // skips the loop above and ends here too.
        return button != nullptr && button->stage() != nullptr ? button : nullptr;
    }
    platform::DisplayObject* found = nullptr;
    findVisibleIn(game_->stage, name, found);
    return found;
}

// Leaves two trace lines for one tap: "tapObject" with the name, then "tap" with the position it
// came to. Since the tap goes through tapAt, an advert on the screen takes it instead of the
// object. On false nothing was tapped or traced.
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

// Knows only the two sides. "hit" and "miss" must first be turned into a side by sideFor, and are
// refused here with nothing traced, as is a press before the control exists.
bool ScriptedPlayer::press(Shot shot)
{
    ShotControl* control = game_->game().shotControl();
    if (control == nullptr || (shot != Shot::left && shot != Shot::right))
        return false;
    ShotControlButton& button = shot == Shot::left ? control->leftButton() : control->rightButton();
    const auto [x, y] = platform::HeadlessBackend::centreOf(button);
    trace_.write(TraceLine(frame(), "press").text("shot", shot == Shot::left ? "left" : "right"));
    // The shot buttons act on the pointer going down.
    game_->errors.run([&] { game_->backend.pointerDown(x, y); });
    game_->errors.run([&] { game_->backend.pointerUp(x, y); });
    return true;
}

// Runs frames until the next unplayed ball reaches the slot, then presses in that same frame.
// Waiting ends in a ScriptError if the ball dies first, if no side gives the wanted result, if the
// frames run out or if the game stops.
void ScriptedPlayer::pressAtSlot(Shot shot, int slot, int line, std::int64_t maxFrames)
{
    // Commands before this one may have added managers since the last frame; without this the
    // first look could miss their ball.
    watchDeliveries();
    std::optional<std::uint64_t> number;
    for (std::int64_t i = 0;; ++i) {
        std::optional<Ball> ball = ballInPlay();
        // A ball pressed at a slot already is played: the next press is for the next ball.
        if (ball && ball->number <= pressedAtSlot_)
            ball.reset();
        // `number` is the ball being waited for. Once it is set, having no ball or a different one
        // means that ball was lost, and the press must not slide on to the next.
        if (number && (!ball || ball->number != *number))
            throw ScriptError(line, "the ball was dead before timing slot " + std::to_string(slot));
        if (ball) {
            number = ball->number;
            // The slot is empty while the ball is still being bowled, so the wait goes on. The
            // test is "at least" because a frame can pass over a slot: for slot 3, a ball seen at
            // 1, 2 and then 4 is pressed at 4.
            if (ball->slot && *ball->slot >= slot) {
                const std::optional<Shot> side = sideFor(*ball->manager, shot);
                if (!side)
                    throw ScriptError(line,
                        std::string("no side ") + (shot == Shot::hit ? "meets" : "misses") + " delivery "
                            + std::to_string(ball->manager->delivery.id));
                press(*side);
                // Ball numbers only grow, so remembering the highest one pressed is enough to pass
                // over every ball up to it.
                pressedAtSlot_ = ball->number;
                return;
            }
        }
        // Tested after the look at the ball, so the state left by the last permitted frame still
        // counts.
        if (i == maxFrames)
            throw ScriptError(line,
                "no ball reached timing slot " + std::to_string(slot) + " in " + std::to_string(maxFrames) + " frames");
        if (!step())
            throw ScriptError(line, "the application has quit");
    }
}

// Describes the oldest ball in play. Its slot is worked out only during the approach, from the
// time passed and the time the ball enters the hit window; in the bowling states it stays empty.
std::optional<ScriptedPlayer::Ball> ScriptedPlayer::ballInPlay()
{
    const Watched* watched = oldestBallInPlay();
    if (watched == nullptr)
        return std::nullopt;
    Ball ball { watched->manager, watched->ball, std::nullopt };
    if (watched->manager->fsm.currentStateName() == BALL_APPROACHING) {
        const Delivery& delivery = watched->manager->delivery;
        ball.slot = Strokes::timingSlot(delivery.ballTimePassed, delivery.ballEntersHitWindow);
    }
    return ball;
}

// Turns "hit" or "miss" into a side through the delivery's stroke row; a side given outright is
// returned as it is. If left meets the ball and right does not, "hit" gives left and "miss" gives
// right. Left is tried first and wins when both sides fit. If both meet the ball, "miss" has no
// side and the result is empty.
std::optional<Shot> ScriptedPlayer::sideFor(const DeliveryManager& manager, Shot shot)
{
    if (shot == Shot::left || shot == Shot::right)
        return shot;
    const ShotRow& row = strokeRowFor(manager.delivery.id);
    for (const int side : { Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT }) {
        const bool meets = row.at(static_cast<std::size_t>(side)).outcome == ShotOutcome::BALL_HITS_BAT;
        if (meets == (shot == Shot::hit))
            return side == Strokes::SHOT_LEFT ? Shot::left : Shot::right;
    }
    return std::nullopt;
}

// Compares ball numbers and not positions in the list, because a manager gets a new number with
// each ball it bowls. The result points into a record owned by deliveries_ and is null when no
// ball is being bowled or approaching.
ScriptedPlayer::Watched* ScriptedPlayer::oldestBallInPlay()
{
    Watched* oldest = nullptr;
    for (const auto& watched : deliveries_) {
        const std::string_view state = watched->manager->fsm.currentStateName();
        if ((isBowling(state) || state == BALL_APPROACHING) && (oldest == nullptr || watched->ball < oldest->ball))
            oldest = watched.get();
    }
    return oldest;
}

// Starts watching managers that have joined the pool since the last call. The number already
// watched serves as the index of the first new one, which relies on the pool adding at its end and
// never reordering or removing.
void ScriptedPlayer::watchDeliveries()
{
    const DeliveryManagerProvider* pool = game_->game().deliveries();
    if (pool == nullptr)
        return;
    for (std::size_t i = deliveries_.size(); i < pool->all().size(); ++i) {
        auto watched = std::make_unique<Watched>();
        watched->manager = pool->all()[i];
        watched->name = "delivery " + std::to_string(i);
        // Refers to the record on the heap and not to its place in the vector, so the handlers'
        // references hold after the record is moved in and the vector grows.
        Watched& entry = *watched;
        entry.changes = entry.manager->fsm.stateChanged.connect(
            [this, &entry](const engine::StateChange& change) { deliveryStateChanged(entry, change); });
        // A completed delivery clears the flag, which keeps traceProcessedBalls from reporting it
        // as cancelled.
        entry.completes = entry.manager->complete.connect(
            [&entry](DeliveryManager& /*manager*/) { entry.endingAfterProcessing = false; });
        // A manager made for a ball is started before it can be watched.
        const std::string_view state = entry.manager->fsm.currentStateName();
        // A made-up change from NULL_STATE sends the manager through the normal handler, so a ball
        // already being bowled gets its number and its trace line.
        if (state != NULL_STATE && state != "null")
            deliveryStateChanged(entry, engine::StateChange { NULL_STATE, state });
        deliveries_.push_back(std::move(watched));
    }
}

// Follows one ball through its manager's states: numbered as bowling begins, its hit result fixed
// as the approach ends, marked for tracing at BOWL_COMPLETE and counted as ended on the return to
// NULL_STATE.
void ScriptedPlayer::deliveryStateChanged(Watched& watched, const engine::StateChange& change)
{
    traceStateChange(watched.name, change);
    if (isBowling(change.current) && !isBowling(change.previous)) {
        watched.ball = ++ballsStarted_;
        watched.hitResult.clear();
    }
    // The ball meets the bat, or not, as it leaves its approach: the arrays in force then are
    // those the press was timed against.
    if (change.previous == BALL_APPROACHING) {
        const Delivery& delivery = watched.manager->delivery;
        const GameState* model = game_->game().model();
        // A miss is the starting point, replaced only if the bat swung, the model has a result
        // array and the shot's frame lies in the window. The window test must come before resultAt
        // uses that frame.
        watched.hitResult = std::string(Strokes::RESULT_MISS);
        if (delivery.batSwung && model != nullptr && model->hitResultArray != nullptr
            && Strokes::inWindow(delivery.shotFrame))
            watched.hitResult = std::string(Strokes::resultAt(*model->hitResultArray, delivery.shotFrame));
    }
    // The model processes the ball as its last state begins, after this signal.
    if (change.current == BOWL_COMPLETE)
        watched.processing = true;
    // Entering NULL_STATE from "null" or from itself is no ball's end. A ball that ends from any
    // state before BOWL_COMPLETE was never processed, so it is traced as cancelled at once. After
    // BOWL_COMPLETE only a flag is set, and the manager's complete signal decides whether it was a
    // normal end.
    if (change.current == NULL_STATE && change.previous != NULL_STATE && change.previous != "null") {
        // Counts cancelled balls too, while ballsCompleted_ counts only those that were processed.
        ++ballsEnded_;
        if (change.previous == BOWL_COMPLETE)
            watched.endingAfterProcessing = true;
        else
            traceBall(watched, true);
    }
}

// Writes the balls flagged by the signal handlers. The delay lets the model finish its processing,
// so that the runs, lives and level in the line include this ball. Each flag is cleared as it is
// handled, so a ball is written once.
void ScriptedPlayer::traceProcessedBalls()
{
    for (const auto& watched : deliveries_) {
        if (watched->processing) {
            watched->processing = false;
            ++ballsCompleted_;
            traceBall(*watched, false);
        }
        // Still set only if no complete signal followed the processing. When both flags are set,
        // the "ball" line comes first and "ballCancelled" after it.
        if (watched->endingAfterProcessing) {
            watched->endingAfterProcessing = false;
            trace_.write(TraceLine(frame(), "ballCancelled")
                             .text("machine", watched->name)
                             .integer("delivery", watched->manager->delivery.id));
        }
    }
}

// The hit result is the one stored when the approach ended; the other delivery fields are read as
// they stand now, so this must run before the manager takes up another ball.
void ScriptedPlayer::traceBall(const Watched& watched, bool cancelled)
{
    const Delivery& delivery = watched.manager->delivery;
    const GameState* model = game_->game().model();
    TraceLine line(frame(), "ball");
    line.text("machine", watched.name)
        .integer("delivery", delivery.id)
        .boolean("shotPlayed", delivery.shotPlayed)
        .boolean("batSwung", delivery.batSwung)
        .integer("shotFrame", delivery.shotFrame)
        .text("hitResult", watched.hitResult)
        .text("shotResult", delivery.shotResult)
        .integer("shotScore", delivery.shotScore)
        .boolean("out", delivery.isOut)
        .boolean("cancelled", cancelled);
    // Without a model these four fields are left out and not written as zeros, so a reader of the
    // trace must allow for their absence.
    if (model != nullptr)
        line.integer("runs", model->runs)
            .integer("lives", model->lives)
            .integer("level", model->level)
            .integer("balls", model->balls);
    trace_.write(line);
}

void ScriptedPlayer::keyBack()
{
    trace_.write(TraceLine(frame(), "key").text("key", "back"));
    // As with a tap, an overlay on the screen takes the key and the game behind it does not see
    // it.
    if (platform::VideoOverlay* overlay = game_->adverts.overlay()) {
        game_->errors.run([&] { overlay->backKey(); });
        return;
    }
    game_->errors.run([&] { game_->backend.pressKey(platform::KeyCode::back); });
}

// The trace line is written before the game is told, so the state changes and sounds this sets off
// follow their cause. activate() and quit() keep the same order.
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

// The picture is taken before checkScreen, which recolours the stage for a while. The findings are
// only traced: uncovered pixels or misplaced objects do not stop the script.
void ScriptedPlayer::screenshot(const std::string& file)
{
    game_->screenshot(file);
    const ScreenCheck check = checkScreen();
    std::string outside = "[";
    // The text starts as "[" with size 1, so the first name gets no comma: names a and b give
    // ["a","b"].
    for (const std::string& name : check.outsideSafeArea)
        outside += (outside.size() > 1 ? "," : "") + platform::jsonString(name);
    outside += "]";
    trace_.write(TraceLine(frame(), "screenshot")
                     .text("file", file)
                     .integer("uncovered", check.uncovered)
                     .json("outsideSafeArea", outside));
}

// Counts the pixels no art covers and lists the controls and HUD panels that reach outside the
// safe area.
ScriptedPlayer::ScreenCheck ScriptedPlayer::checkScreen()
{
    ScreenCheck check;
    // A pixel that changes with the stage's own colour is one that nothing covers.
    platform::Stage& stage = game_->stage;
    const std::uint32_t colour = stage.color();
    // render() returns a reference and the two pictures are compared side by side, so each has a
    // renderer of its own.
    platform::Renderer first;
    platform::Renderer second;
    stage.setColor(0xFF00FF);
    const platform::BitmapData& magenta = first.render(stage);
    stage.setColor(0x00FF00);
    const platform::BitmapData& green = second.render(stage);
    // The stage gets its own colour back as soon as both pictures exist; otherwise the following
    // frames would show the test colour.
    stage.setColor(colour);
    for (int y = 0; y < magenta.height(); ++y) {
        for (int x = 0; x < magenta.width(); ++x) {
            // Fully covered pixels are the same in both pictures. A bare one is magenta in the
            // first and green in the second, and art that lets the stage show through differs as
            // well and is counted.
            if (magenta.getPixel32(x, y) != green.getPixel32(x, y))
                ++check.uncovered;
        }
    }

    // The safe display area: the part of the visible art that every screen shape shows whole.
    const double left = (stage.stageWidth() - ScreenSize::safeDisplayWidth) / 2;
    // A negative offset would put the top above the stage, so it is held at 0: an offset of -20
    // gives 0, while 30 gives 30.
    const double top = std::max(0.0, ScreenSize::displayOffset.y);
    // The area is centred across the stage: on a stage 1000 wide, a safe width of 800 would run
    // from 100 to 900.
    const double right = left + ScreenSize::safeDisplayWidth;
    const double bottom = top + ScreenSize::displayHeight;
    // Objects that are missing, off the stage or hidden by any ancestor are passed over, since
    // they cannot be seen to stick out.
    const auto within = [&](const std::string& name, const platform::DisplayObject* object) {
        if (object == nullptr || object->stage() == nullptr)
            return;
        for (const platform::DisplayObject* at = object; at != nullptr; at = at->parent()) {
            if (!at->visible())
                return;
        }
        // The bounds are in the object's own coordinates; the matrix brings them to the stage's,
        // where the safe area is measured.
        const platform::Rect box = object->concatenatedMatrix().mapRect(object->getBounds());
        // Half a pixel of tolerance keeps rounding from being reported: an edge 0.4 past the limit
        // passes and one 0.6 past it is listed.
        constexpr double slack = 0.5;
        if (box.x < left - slack || box.y < top - slack || box.x + box.width > right + slack
            || box.y + box.height > bottom + slack)
            check.outsideSafeArea.push_back(name + " at (" + std::to_string(std::lround(box.x)) + ", "
                + std::to_string(std::lround(box.y)) + ") size " + std::to_string(std::lround(box.width)) + " x "
                + std::to_string(std::lround(box.height)));
    };
    // The control may not exist yet, in which case its buttons are not checked.
    if (ShotControl* control = game_->game().shotControl()) {
        within("left shot button", &control->leftButton());
        within("right shot button", &control->rightButton());
    }
    within("pause button", game_->game().pauseButton());
    std::vector<std::pair<std::string, const platform::DisplayObject*>> panels;
    collectHud(stage, panels);
    for (const auto& [name, object] : panels)
        within(name, object);
    return check;
}

void ScriptedPlayer::quit()
{
    trace_.write(TraceLine(frame(), "quit"));
    game_->quit();
    // The quit request is handled as the next frame begins.
    for (int i = 0; i < 2 && step(); ++i) { }
    // Set only after the frames above, because step() refuses to run once it is true.
    ended_ = true;
}

// Ends the run without telling the game: neither quit nor deactivate is called and no further
// frame runs, so the game gets no chance to react.
void ScriptedPlayer::kill()
{
    trace_.write(TraceLine(frame(), "kill"));
    ended_ = true;
}

// Serves the game's machine and the deliveries alike; the machine field, "game" or a name such as
// "delivery 0", tells their lines apart.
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

// Runs as the error is reported, so the state written is the one the game was in at that moment.
void ScriptedPlayer::traceError(const platform::UncaughtError& error)
{
    trace_.write(TraceLine(frame(), "uncaughtError")
                     .text("message", error.message)
                     .integer("id", error.errorID)
                     .text("state", game_ != nullptr ? game_->stateName() : "null"));
}

} // namespace zorvath::autoplay
