/*
 * Plays one ball's path at a time on the display. playTimeline picks the sprite, puts it behind
 * the batsman and joins the tick; each update then handles the events of the frames just passed
 * and draws between the last passed frame and the next. Listeners may start or end a playback from
 * inside a signal, so the playback counter is checked after every event. The place methods and the
 * flame only change the layers around the current sprites, and finish takes everything off before
 * it reports the end.
 */
#include "display/BallAnimator.h"

#include "config/AppConfig.h"
#include "config/ScreenSize.h"
#include "display/BallImages.h"
#include "display/BatsmanAnimator.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "events/EventNames.h"
#include "model/BallType.h"

#include <cmath>
#include <initializer_list>

namespace zorvath {

namespace {

std::unique_ptr<platform::ArtFromImages> sprite(
    GameDisplay& display, std::shared_ptr<platform::ArtImages> BallImages::*look)
{
    const BallImages& images = display.ballImages();
    return images.sprite(images.*look);
}

// A NaN or zero width in either frame hides what the fields draw.
bool drawn(double previousWidth, double nextWidth)
{
    return !std::isnan(previousWidth) && !std::isnan(nextWidth) && previousWidth != 0 && nextWidth != 0;
}

} // namespace

// Every sprite is made here from the display's ball images, and one is picked per path later.
// `ball` starts on the plain one, so the accessors have a sprite before the first path.
BallAnimator::BallAnimator(GameDisplay& display, platform::Signal<double>& tick, engine::SoundManager& soundManager)
    : display(display)
    , tick(tick)
    , soundManager(soundManager)
    , plainBall(sprite(display, &BallImages::plain))
    , goldenBall(sprite(display, &BallImages::golden))
    , golfBall(sprite(display, &BallImages::golf))
    , superBall(sprite(display, &BallImages::super))
    , baseBall(sprite(display, &BallImages::base))
    , glowBall(sprite(display, &BallImages::glow))
    , ball(plainBall.get())
    , shadow(sprite(display, &BallImages::shadow))
    , positionScale(ScreenSize::scale)
    , scale(ScreenSize::scale)
{ }

BallAnimator::~BallAnimator() = default;

void BallAnimator::playTimeline(BallPath path, int ballType, bool forceVisible)
{
    BallType type;
    type.add(ballType);
    invisible = type.isA(BallType::INVISI_BALL) && !forceVisible;
    positionScale = ScreenSize::scale;
    scale = ScreenSize::scale * (type.isA(BallType::GOLF_BALL) ? GOLF_BALL_SCALE : 1.0);

    // The glowing look replaces only the plain ball. With several type bits set, the first match
    // below wins: super, golden, baseball, then golf.
    platform::ArtFromImages* chosen = display.glowingBalls() ? glowBall.get() : plainBall.get();
    if (type.isA(BallType::SUPER_BALL))
        chosen = superBall.get();
    else if (type.isA(BallType::GOLDEN_BALL))
        chosen = goldenBall.get();
    else if (type.isA(BallType::BASEBALL))
        chosen = baseBall.get();
    else if (type.isA(BallType::GOLF_BALL))
        chosen = golfBall.get();

    // The old sprites must go while `ball` still points at the old one; once it is changed,
    // removeSprites could no longer find that sprite. A path replaced this way sends no
    // timelineComplete.
    flameOff();
    removeSprites();
    ball = chosen;
    timeline = path;
    const int batsmanIndex = display.getChildIndex(*display.batsman);
    insertAt(batsmanIndex < 0 ? display.numChildren() : batsmanIndex);

    ++playback;
    animationTime = 0;
    animationFrame = 0;
    tick.add(this, &BallAnimator::update);
    running = true;
    // A step of zero seconds draws the start at once and handles events at time 0 before this
    // method returns. An empty path even finishes inside this call, which is why `running` is set
    // first.
    update(0);
}

void BallAnimator::update(double seconds)
{
    animationTime += seconds;

    // A listener that ends or replaces the playback stops the rest of this step.
    const std::uint64_t current = playback;
    std::size_t frame = animationFrame;
    // With frames at 0, 0.04 and 0.08 and a time of 0.05, the first two are passed and the ball is
    // drawn a quarter of the way from the second to the third.
    while (frame < timeline.size() && timeline[frame].time <= animationTime) {
        const std::string_view event = timeline[frame].event;
        ++frame;
        animationFrame = frame;
        if (!event.empty()) {
            handleEvent(event);
            // Going on would overwrite the new playback's animationFrame with the old index, or
            // finish a second time after a listener has ended the path.
            if (playback != current)
                return;
        }
    }
    animationFrame = frame;

    // Reaching the last frame's time ends the path, so that frame is only a target to move
    // towards.
    if (frame >= timeline.size()) {
        flameOff();
        ball->setVisible(false);
        shadow->setVisible(false);
        finish();
        return;
    }
    const BallFrame& next = timeline[frame];
    // Before the first frame's time both ends are that frame, so the ball waits there.
    const BallFrame& previous = frame > 0 ? timeline[frame - 1] : next;
    draw(previous, next);
}

void BallAnimator::handleEvent(std::string_view event)
{
    if (event == EventNames::BOUNCE)
        soundManager.playSound("BallBounce");
    else if (event == EventNames::REACT_TO_SHOT)
        reactToShot.dispatch();
    else if (event == EventNames::HIT_WICKET)
        hitWicket.dispatch();
    else if (event == EventNames::SMASH_TV_RIGHT)
        smashTvRight.dispatch();
    else if (event == EventNames::SMASH_TV_LEFT)
        smashTvLeft.dispatch();
}

void BallAnimator::draw(const BallFrame& previous, const BallFrame& next)
{
    const double span = next.time - previous.time;
    // Frames with equal times give no span to divide by; t is then 0 and the previous frame is
    // used.
    const double t = span > 0 ? (animationTime - previous.time) / span : 0;
    const double u = 1 - t;
    auto mix = [&](double BallFrame::*field) { return previous.*field * u + next.*field * t; };

    // `invisible` hides the ball and its trail but not the shadow, which is judged below by its
    // own widths.
    if (!invisible && drawn(previous.ballWidth, next.ballWidth)) {
        const double x = mix(&BallFrame::ballX) * positionScale + ScreenSize::deliveryOffset.x;
        const double y = mix(&BallFrame::ballY) * positionScale + ScreenSize::deliveryOffset.y;
        const double width = mix(&BallFrame::ballWidth) * scale;
        ball->setX(x);
        ball->setY(y);
        ball->setWidth(width);
        ball->setHeight(mix(&BallFrame::ballHeight) * scale);
        ball->setVisible(true);
        if (flaming) {
            flame.setVisible(true);
            flame.flameTo(x, y, width);
        }
    } else {
        ball->setVisible(false);
        if (flaming) {
            // The canvas is emptied as well as hidden, so the old trail does not come back with
            // the ball.
            flame.clear();
            flame.setVisible(false);
        }
    }

    if (drawn(previous.shadowWidth, next.shadowWidth)) {
        shadow->setX(mix(&BallFrame::shadowX) * positionScale + ScreenSize::deliveryOffset.x);
        shadow->setY(mix(&BallFrame::shadowY) * positionScale + ScreenSize::deliveryOffset.y);
        shadow->setWidth(mix(&BallFrame::shadowWidth) * scale);
        shadow->setHeight(mix(&BallFrame::shadowHeight) * scale);
        shadow->setVisible(true);
    } else {
        shadow->setVisible(false);
    }
}

void BallAnimator::endPlayback()
{
    if (running)
        finish();
}

void BallAnimator::finish()
{
    // The new count makes an update that is still handling events return. The signal goes last,
    // when the tick and sprites are released, so a listener can start the next ball straight away.
    ++playback;
    running = false;
    tick.remove(this, &BallAnimator::update);
    removeSprites();
    timelineComplete.dispatch();
}

void BallAnimator::placeBehindBatsman()
{
    if (!onDisplay())
        return;
    // The sprites go first because they shift the batsman's index. With shadow and ball at 2 and 3
    // and the batsman at 5, he drops to 3; they return at 3 and 4, and he is at 5 again.
    removeSprites();
    insertAt(display.getChildIndex(*display.batsman));
}

void BallAnimator::placeBehindStumps()
{
    if (!onDisplay())
        return;
    removeSprites();
    insertAt(display.getChildIndex(*display.stumps));
}

void BallAnimator::placeInFrontOfStumps()
{
    if (!onDisplay())
        return;
    removeSprites();
    const int stumpsIndex = display.getChildIndex(*display.stumps);
    // A missing anchor is dealt with here, since -1 plus 1 would be 0, which insertAt takes as a
    // real place at the very bottom.
    insertAt(stumpsIndex < 0 ? display.numChildren() : stumpsIndex + 1);
}

void BallAnimator::flameOn()
{
    if (!running || flaming || AppConfig::disableBallTrail)
        return;
    flame.clear();
    // The trail's first stroke starts from the point stored here; without it the stroke would run
    // from wherever the previous flame ended.
    flame.moveTo(ball->x(), ball->y(), ball->width());
    const int ballIndex = display.getChildIndex(*ball);
    // Taking the ball's own index pushes the ball up by one, so the trail lies right beneath it.
    display.addChildAt(flame, ballIndex < 0 ? display.numChildren() : ballIndex);
    flame.setVisible(true);
    flaming = true;
    soundManager.playSound("FlamingBall");
}

void BallAnimator::flameOff()
{
    if (!flaming)
        return;
    flame.clear();
    if (flame.parent() != nullptr)
        flame.parent()->removeChild(flame);
    flaming = false;
}

bool BallAnimator::onDisplay() const
{
    return ball->parent() == &display && shadow->parent() == &display;
}

// Leaves `flaming` as it is, so that insertAt puts the trail back when the sprites only change
// layers.
void BallAnimator::removeSprites()
{
    for (platform::DisplayObject* object :
        std::initializer_list<platform::DisplayObject*> { &flame, ball, shadow.get() }) {
        if (object->parent() != nullptr)
            object->parent()->removeChild(*object);
    }
}

void BallAnimator::insertAt(int index)
{
    // An anchor missing from the display puts the sprites on top.
    if (index < 0)
        index = display.numChildren();
    display.addChildAt(*shadow, index++);
    if (flaming)
        display.addChildAt(flame, index++);
    display.addChildAt(*ball, index);
}

} // namespace zorvath
