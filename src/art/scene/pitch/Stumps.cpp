/*
 * Poses two wickets, a normal and a big one, each of three stumps and two bails. The constructor
 * draws the pieces once; after that a frame only moves, turns, scales, adds or removes them. Every
 * frame first empties the clip; unless it is to stay empty, a wicket is then stood up, which
 * resets its pieces, and only after that are the knocked ones displaced. Frames without a case of
 * their own go to the cartwheel, worked out from the time since its first frame.
 */
#include "art/scene/pitch/Stumps.h"

#include "art/SceneAnchors.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

constexpr double NORMAL_WIDTH = 6;
constexpr double BAIL_HEIGHT = 2.4;

// The origin is the middle of the foot, so turning the shape tips the stump about the ground.
void drawStump(platform::Graphics& g, double width, double height)
{
    using namespace machinecolours;
    const double h = width / 2;
    g.fill(Path().ellipse(0, 0, h * 1.6, h * 0.6), Paint::solid(0x000000, 0.35));
    g.fillAndStroke(Path()
                        .moveTo(-h, 0)
                        .lineTo(-h, -height + h)
                        .quadTo(-h, -height, 0, -height)
                        .quadTo(h, -height, h, -height + h)
                        .lineTo(h, 0)
                        .close(),
        drawing::horizontal(-h, h, { { 0, STUMP_SHADE }, { 0.35, 0xFFF4D8 }, { 0.6, STUMP_WOOD }, { 1, 0x6E5630 } }),
        Stroke::solid(width * 0.08, 0x4A3A20, 0.8));
    // The groove the bails sit in.
    g.line(-h * 0.8, -height + width * 0.6, h * 0.8, -height + width * 0.6, Stroke::solid(width * 0.1, 0x4A3A20, 0.7));
}

void drawBail(platform::Graphics& g, double length, double height)
{
    using namespace machinecolours;
    g.fillAndStroke(Path().roundRect(-length / 2, -height / 2, length, height, height / 2),
        drawing::vertical(-height / 2, height / 2, { { 0, 0xFFF4D8 }, { 1, STUMP_SHADE } }),
        Stroke::solid(height * 0.15, 0x4A3A20, 0.8));
}

double easeOut(double t)
{
    return 1 - (1 - t) * (1 - t);
}

} // namespace

Stumps::Stumps()
    : TimelineClip(FRAME_COUNT,
        { { "restore", RESTORE_FRAME }, { "noStumps", NO_STUMPS_FRAME }, { "break", BREAK_FRAME },
            { "bigstumps", BIG_STUMPS_FRAME }, { "bigbreakcentre", BIG_BREAK_CENTRE_FRAME },
            { "bigbreakoff", BIG_BREAK_OFF_FRAME }, { "cartwheel", CARTWHEEL_FRAME } })
{
    // The gap runs between stump centres; taking off half a stump puts the outer edges exactly at
    // STUMPS_HALF_WIDTH.
    buildWicket(normal_, STUMPS_HALF_WIDTH - NORMAL_WIDTH / 2, NORMAL_WIDTH, STUMPS_BASE_Y - STUMPS_TOP_Y);
    buildWicket(big_, BIG_GAP, BIG_WIDTH, BIG_HEIGHT);
}

void Stumps::buildWicket(Wicket& wicket, double gap, double width, double height)
{
    wicket.gap = gap;
    wicket.height = height;
    wicket.bailHeight = BAIL_HEIGHT * width / NORMAL_WIDTH;
    // `stump` refers to the array's own pointer, so the assignment fills the wicket. Nothing joins
    // the clip until standUp shows it.
    for (auto*& stump : wicket.stumps) {
        stump = &make<platform::Shape>();
        drawStump(stump->graphics(), width, height);
    }
    for (auto*& bail : wicket.bails) {
        bail = &make<platform::Shape>();
        // Reaches 0.2 of a stump's width past the centres it spans: 1.2 at either end on the
        // normal wicket.
        drawBail(bail->graphics(), gap + width * 0.4, wicket.bailHeight);
    }
}

// Undoes whatever an earlier frame did to position, rotation and scale, so a pose must be set
// after this call.
void Stumps::standUp(Wicket& wicket, bool visible)
{
    for (int i = 0; i < 3; ++i) {
        auto& stump = *wicket.stumps[i];
        showPiece(stump, visible);
        stump.setX((i - 1) * wicket.gap);
        stump.setY(0);
        stump.setRotation(0);
        stump.setScaleX(1);
        stump.setScaleY(1);
    }
    for (int i = 0; i < 2; ++i) {
        auto& bail = *wicket.bails[i];
        showPiece(bail, visible);
        bail.setX((i - 0.5) * wicket.gap);
        // The bail's lower edge lies 0.6 below the stump tops, so it sits in them rather than
        // hovering.
        bail.setY(-wicket.height - wicket.bailHeight / 2 + 0.6);
        bail.setRotation(0);
        bail.setScaleX(1);
        bail.setScaleY(1);
    }
}

// Pieces not in the picture leave the clip, so that an empty frame has empty bounds.
void Stumps::showPiece(platform::Shape& piece, bool shown)
{
    if (shown)
        addChild(piece);
    else if (piece.parent() == this)
        removeChild(piece);
}

void Stumps::poseFrame(int frame)
{
    // Without this the other wicket would linger when the clip goes from one to the other.
    removeChildren();
    auto place = [](platform::Shape& shape, double x, double y, double rotation) {
        shape.setX(x);
        shape.setY(y);
        shape.setRotation(rotation);
    };
    switch (frame) {
    case RESTORE_FRAME:
        standUp(normal_, true);
        break;
    case NO_STUMPS_FRAME:
        break;
    case BREAK_FRAME:
        standUp(normal_, true);
        normal_.stumps[1]->setRotation(14);
        normal_.stumps[2]->setRotation(5);
        place(*normal_.bails[0], -10, -normal_.height - 16, -38);
        place(*normal_.bails[1], 14, -normal_.height - 24, 62);
        break;
    case BIG_STUMPS_FRAME:
        standUp(big_, true);
        break;
    case BIG_BREAK_CENTRE_FRAME:
        standUp(big_, true);
        big_.stumps[1]->setRotation(16);
        place(*big_.bails[0], -24, -big_.height - 22, -30);
        place(*big_.bails[1], 30, -big_.height - 32, 48);
        break;
    case BIG_BREAK_OFF_FRAME:
        standUp(big_, true);
        place(*big_.stumps[2], big_.gap + 6, 0, 24);
        place(*big_.bails[1], big_.gap + 26, -big_.height - 28, 70);
        big_.bails[0]->setRotation(-9);
        break;
    default:
        // At 30 frames a second, the 15th frame after the cartwheel's first gives 0.5.
        poseCartwheel(static_cast<double>(frame - CARTWHEEL_FRAME) / 30);
        break;
    }
}

void Stumps::poseCartwheel(double seconds)
{
    // The leg stump rocks back and stays; the middle and off stumps and both bails spin up and
    // away towards the viewer, growing as they come, and fall out of the picture.
    standUp(normal_, true);
    const double t = seconds;
    // The rock is over in a third of a second; at a sixth, easing gives 0.75 and the stump leans 9
    // degrees.
    const double rock = easeOut(std::min(1.0, t * 3));
    normal_.stumps[0]->setRotation(-12 * rock);
    struct Flight {
        platform::Shape* shape;
        // Speeds, spin and growth are per second; `gravity` multiplies t squared directly, so it
        // is half the acceleration.
        double x0, y0, vx, vy, gravity, spin, grow;
    };
    const double h = normal_.height;
    const Flight flights[] {
        { normal_.stumps[1], 0, 0, 140, -260, 720, 1000, 1.2 },
        { normal_.stumps[2], normal_.gap, 0, 220, -210, 640, -820, 1 },
        { normal_.bails[0], -normal_.gap / 2, -h, -120, -420, 820, 1300, 2 },
        { normal_.bails[1], normal_.gap / 2, -h, 200, -480, 860, -1500, 2 },
    };
    for (const Flight& f : flights) {
        const double x = f.x0 + f.vx * t;
        // Worked from the start each time, not from the last frame. At 0.5 s the middle stump is
        // at x 70, y 50 and 1.6 times its size; it passes y 150 after about 0.67 s.
        const double y = f.y0 + f.vy * t + f.gravity * t * t;
        f.shape->setX(x);
        f.shape->setY(y);
        f.shape->setRotation(f.spin * t);
        f.shape->setScaleX(1 + f.grow * t);
        f.shape->setScaleY(1 + f.grow * t);
        // Below the stage it has left the picture for good.
        showPiece(*f.shape, y < 150);
    }
}

} // namespace zorvath::art
