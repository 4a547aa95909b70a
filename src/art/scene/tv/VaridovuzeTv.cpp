#include "art/scene/tv/VaridovuzeTv.h"

#include "art/Palette.h"

#include <algorithm>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

// In the wide shot the face sits small in the machine's body, above the middle of the screen.
constexpr double WIDE_SCALE = 0.3;
constexpr double WIDE_FACE_Y = -6;
// The body around the face at scale 1: the face is drawn at the same scale over it.
constexpr double BODY_HALF_WIDTH = 60;
constexpr double BODY_TOP = -46;
constexpr double BODY_BOTTOM = 60;

// 0 is the wide shot, 1 the close-up.
double zoomAt(int frame)
{
    const double t = frame <= VaridovuzeTv::FREEZE_FRAME
        ? static_cast<double>(frame - 1) / VaridovuzeTv::ZOOM_FRAMES
        : 1 - static_cast<double>(frame - VaridovuzeTv::FREEZE_FRAME) / VaridovuzeTv::ZOOM_FRAMES;
    return t * t * (3 - 2 * t);
}

} // namespace

VaridovuzeTv::VaridovuzeTv(TvSide side, bool blackout)
    : TimelineClip(FRAMES, { { "zoomIn", 1 }, { "freeze", FREEZE_FRAME }, { "zoomOut", ZOOM_OUT_FRAME } })
    , centre_(tvScreenOffset(side))
    , face_(blackout)
{
    const double hw = TV_SCREEN_HALF_WIDTH;
    const double hh = TV_SCREEN_HALF_HEIGHT;
    auto& b = backdrop_.graphics();
    const std::uint32_t sky = blackout ? 0x010204 : palette::NIGHT_SKY_HORIZON;
    const std::uint32_t grass = blackout ? 0x020603 : palette::OUTFIELD_DARK;
    b.fill(Path().rect(-hw, -hh, 2 * hw, 2 * hh),
        Paint::linear(0, -hh, 0, hh,
            { GradientStop { 0, blackout ? 0x000000 : palette::NIGHT_SKY_TOP }, GradientStop { 0.55, sky },
                GradientStop { 0.56, grass }, GradientStop { 1, blackout ? 0x000000 : palette::OUTFIELD_LIGHT } }));
    for (double y = -hh + 1.5; y < hh; y += 3)
        b.fillRect(-hw, y, 2 * hw, 0.8, 0x000000, 0.2);
    backdrop_.setX(centre_.x);
    backdrop_.setY(centre_.y);
    addChild(backdrop_);

    auto& m = machine_.graphics();
    const std::uint32_t body = blackout ? 0x0C0E13 : palette::MACHINE_BODY;
    const std::uint32_t light = blackout ? 0x181B22 : palette::MACHINE_BODY_LIGHT;
    m.fillAndStroke(Path()
                        .moveTo(-BODY_HALF_WIDTH * 0.7, BODY_TOP)
                        .lineTo(BODY_HALF_WIDTH * 0.7, BODY_TOP)
                        .lineTo(BODY_HALF_WIDTH, BODY_BOTTOM * 0.6)
                        .lineTo(BODY_HALF_WIDTH * 0.6, BODY_BOTTOM)
                        .lineTo(-BODY_HALF_WIDTH * 0.6, BODY_BOTTOM)
                        .lineTo(-BODY_HALF_WIDTH, BODY_BOTTOM * 0.6)
                        .close(),
        Paint::linear(0, BODY_TOP, 0, BODY_BOTTOM, { GradientStop { 0, light }, GradientStop { 1, body } }),
        Stroke::solid(4, blackout ? 0x2A0A08 : palette::MACHINE_TRIM));
    m.fill(Path().ellipse(0, 42, 10, 6), Paint::solid(0x000000));
    machine_.setX(centre_.x);
    addChild(machine_);

    face_.setName("face");
    face_.setFollowsParent(false);
    addChild(face_);
}

void VaridovuzeTv::poseFrame(int frame)
{
    const double t = zoomAt(frame);
    const double scale = WIDE_SCALE + (1 - WIDE_SCALE) * t;
    const double faceY = WIDE_FACE_Y + (0 - WIDE_FACE_Y) * t;
    face_.setX(centre_.x);
    face_.setY(centre_.y + faceY);
    face_.setScaleX(scale);
    face_.setScaleY(scale);
    // The body frames the face in the wide shot and fades as the camera closes in, before it
    // would spill out of the screen.
    const double bodyScale = std::min(scale, 0.45);
    machine_.setScaleX(bodyScale);
    machine_.setScaleY(bodyScale);
    machine_.setY(centre_.y + faceY);
    machine_.setAlpha(std::clamp(1 - t * 1.6, 0.0, 1.0));
    machine_.setVisible(t < 0.62);
}

} // namespace zorvath::art
