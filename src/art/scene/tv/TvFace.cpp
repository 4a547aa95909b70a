#include "art/scene/tv/TvFace.h"

#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

constexpr double EYE_Y = 0;
constexpr double SOCKET_RX = 17;
constexpr double SOCKET_RY = 12;
constexpr double K = 0.5523;

enum class Look { straight, frown, surprised, sinister };

struct TvFacePose {
    Look look { Look::straight };
    // 1 wide open, 0 shut.
    double open { 1 };
};

TvFacePose facePose(int frame)
{
    switch (frame) {
    case 1:
        return { Look::straight, 1 };
    case 2:
        return { Look::frown, 0.75 };
    case 3:
        return { Look::surprised, 1 };
    case 4:
        return { Look::sinister, 0.5 };
    default:
        break;
    }
    if (frame < TvFace::CLOSED_FRAME)
        return { Look::straight, 1 - static_cast<double>(frame - TvFace::CLOSING_FRAME) / TvFace::CLOSING_FRAMES };
    return { Look::straight,
        static_cast<double>(frame - TvFace::CLOSED_FRAME) / (TvFace::FRAMES - TvFace::CLOSED_FRAME) };
}

// An annulus as one outline: the outer circle one way round, the inner the other, so the
// middle stays empty under the non-zero fill rule.
Path ring(double cx, double cy, double outer, double inner)
{
    Path path;
    path.moveTo(cx + outer, cy)
        .cubicTo(cx + outer, cy + outer * K, cx + outer * K, cy + outer, cx, cy + outer)
        .cubicTo(cx - outer * K, cy + outer, cx - outer, cy + outer * K, cx - outer, cy)
        .cubicTo(cx - outer, cy - outer * K, cx - outer * K, cy - outer, cx, cy - outer)
        .cubicTo(cx + outer * K, cy - outer, cx + outer, cy - outer * K, cx + outer, cy)
        .close();
    path.moveTo(cx + inner, cy)
        .cubicTo(cx + inner, cy - inner * K, cx + inner * K, cy - inner, cx, cy - inner)
        .cubicTo(cx - inner * K, cy - inner, cx - inner, cy - inner * K, cx - inner, cy)
        .cubicTo(cx - inner, cy + inner * K, cx - inner * K, cy + inner, cx, cy + inner)
        .cubicTo(cx + inner * K, cy + inner, cx + inner, cy + inner * K, cx + inner, cy)
        .close();
    return path;
}

} // namespace

TvFace::TvFace(bool blackout)
    : TimelineClip(FRAMES,
        { { "straight", 1 }, { "frown", 2 }, { "surprised", 3 }, { "sinister", 4 }, { "closing", CLOSING_FRAME },
            { "closed", CLOSED_FRAME } })
    , blackout_(blackout)
{
    const std::uint32_t light = blackout ? 0x1A1D26 : palette::MACHINE_BODY_LIGHT;
    const std::uint32_t dark = blackout ? 0x07080C : palette::MACHINE_BODY;
    const std::uint32_t trim = blackout ? 0x3A0E0A : palette::MACHINE_TRIM;
    auto& plate = plate_.graphics();
    plate.fillAndStroke(Path().roundRect(-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT, 9),
        Paint::linear(0, -HALF_HEIGHT, 0, HALF_HEIGHT,
            { GradientStop { 0, light }, GradientStop { 0.5, dark }, GradientStop { 1, 0x0A0C12 } }),
        Stroke::solid(2.5, trim));
    for (double x : { -HALF_WIDTH + 5, HALF_WIDTH - 5 }) {
        for (double y : { -HALF_HEIGHT + 5, HALF_HEIGHT - 5 })
            plate.fillCircle(x, y, 1.6, blackout ? 0x2A2E38 : palette::STEEL);
    }
    addChild(plate_);

    socket_.graphics().fill(Path().ellipse(0, EYE_Y, SOCKET_RX, SOCKET_RY), Paint::solid(0x020203));
    addChild(socket_);

    // Authored in the fast pace's red; the game tints it flat with the pace in force.
    auto& eye = eye_.graphics();
    eye.fill(Path().circle(0, EYE_Y, 15),
        Paint::radial(0, EYE_Y, 15,
            { GradientStop { 0, palette::PACE_FAST, 0.9 }, GradientStop { 0.6, palette::PACE_FAST, 0.35 },
                GradientStop { 1, palette::PACE_FAST, 0 } }));
    eye.fill(ring(0, EYE_Y, 10, 4.2), Paint::solid(palette::PACE_FAST));
    eye.fill(ring(0, EYE_Y, 7.2, 6.2), Paint::solid(palette::PACE_FAST, 0.45));
    eye.fillCircle(-1.6, EYE_Y - 1.8, 1.3, palette::PACE_FAST);
    eye_.setName("eyeColour");
    addChild(eye_);

    addChild(lids_);
    addChild(features_);
}

void TvFace::poseFrame(int frame)
{
    const TvFacePose pose = facePose(frame);
    const std::uint32_t lid = blackout_ ? 0x12141B : 0x434957;
    const std::uint32_t bezel = blackout_ ? 0x1E2129 : palette::STEEL_DARK;
    const std::uint32_t detail = blackout_ ? 0x30343F : palette::STEEL;

    // The lids meet a little below the eye's middle; the expression tilts the upper one.
    const double rx = SOCKET_RX + 2.5;
    const double ry = SOCKET_RY + 2.5;
    const double shut = 1 - std::clamp(pose.open, 0.0, 1.0);
    const double meet = EYE_Y + 2;
    double upper = (EYE_Y - ry) + (meet - (EYE_Y - ry)) * shut;
    const double lower = (EYE_Y + ry) - ((EYE_Y + ry) - meet) * shut;
    double tilt = 0;
    if (pose.look == Look::frown)
        tilt = 4;
    else if (pose.look == Look::sinister)
        tilt = 6;
    else if (pose.look == Look::surprised)
        upper -= 2;

    auto& lids = lids_.graphics();
    lids.clear();
    lids.fill(Path()
                  .moveTo(-rx, EYE_Y)
                  .cubicTo(-rx, EYE_Y - ry * K, -rx * K, EYE_Y - ry, 0, EYE_Y - ry)
                  .cubicTo(rx * K, EYE_Y - ry, rx, EYE_Y - ry * K, rx, EYE_Y)
                  .lineTo(rx, std::max(upper + tilt, EYE_Y - ry))
                  .quadTo(0, upper + 2 * shut, -rx, std::max(upper - tilt, EYE_Y - ry))
                  .close(),
        Paint::solid(lid));
    lids.fill(Path()
                  .moveTo(-rx, EYE_Y)
                  .cubicTo(-rx, EYE_Y + ry * K, -rx * K, EYE_Y + ry, 0, EYE_Y + ry)
                  .cubicTo(rx * K, EYE_Y + ry, rx, EYE_Y + ry * K, rx, EYE_Y)
                  .lineTo(rx, std::min(lower, EYE_Y + ry))
                  .quadTo(0, lower - 1, -rx, std::min(lower, EYE_Y + ry))
                  .close(),
        Paint::solid(lid));
    if (shut > 0.02)
        lids.line(-rx + 3, meet + (upper - meet) * 0.98, rx - 3, meet + (upper - meet) * 0.98,
            Stroke::solid(0.8, 0x000000, 0.6 * shut));
    lids.stroke(Path().ellipse(0, EYE_Y, SOCKET_RX + 1.2, SOCKET_RY + 1.2), Stroke::solid(3.6, bezel));

    // Brow plate and mouth vents carry the expression.
    auto& f = features_.graphics();
    f.clear();
    const Stroke brow = Stroke::solid(4, detail);
    switch (pose.look) {
    case Look::straight:
        f.line(-20, -18, 20, -18, brow);
        break;
    case Look::frown:
        f.stroke(Path().moveTo(-22, -22).lineTo(0, -14).lineTo(22, -22), brow);
        break;
    case Look::surprised:
        f.stroke(Path().moveTo(-20, -18).quadTo(0, -30, 20, -18), brow);
        break;
    case Look::sinister:
        f.line(-22, -23, 22, -14, brow);
        break;
    }
    const Stroke vent = Stroke::solid(1.8, 0x05060A);
    for (int i = -2; i <= 2; ++i) {
        const double x = i * 6.0;
        double y = 19;
        if (pose.look == Look::frown)
            y = 20 - std::abs(i) * -0.8;
        else if (pose.look == Look::sinister)
            y = 19 - i * 0.9;
        const double h = pose.look == Look::surprised ? 4.5 - std::abs(i) * 0.8 : 2.5;
        f.line(x, y - h, x, y + h, vent);
    }
}

} // namespace zorvath::art
