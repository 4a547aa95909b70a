#include "art/scene/tv/VaridovuzeTv.h"

#include "art/GameLayoutValues.h"
#include "art/Palette.h"
#include "art/scene/machine/Varidovuze.h"

#include <algorithm>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

// The wide shot shows the whole machine, its face in the middle of the screen; the close-up
// fills the screen's height with the face plate, over the armour around it.
constexpr double WIDE_SCALE = 0.42;
constexpr double CLOSE_UP_SCALE = 1.6;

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

    // The machine on the pitch, as the TV camera sees it; in the blackout as dark as the real one.
    Varidovuze::drawBody(machine_.graphics());
    if (blackout)
        machine_.setColorTransform(platform::ColorTransform { 0.2, 0.2, 0.2, 1 });
    addChild(machine_);

    // The armoured head round the face hole, as close as the camera comes: the red chevron over the
    // porthole and the rivets at the sides.
    auto& a = armour_.graphics();
    const std::uint32_t body = blackout ? 0x0C0E13 : palette::MACHINE_BODY;
    const std::uint32_t light = blackout ? 0x181B22 : palette::MACHINE_BODY_LIGHT;
    const std::uint32_t trim = blackout ? 0x2A0A08 : palette::MACHINE_TRIM;
    a.fill(Path().rect(-hw, -hh, 2 * hw, 2 * hh),
        Paint::radial(-hw * 0.3, -hh * 0.6, hw * 1.6, { GradientStop { 0, light }, GradientStop { 1, body } }));
    a.fill(Path()
               .moveTo(-hw, -hh + 2)
               .lineTo(0, -hh + 9)
               .lineTo(hw, -hh + 2)
               .lineTo(hw, -hh + 8)
               .lineTo(0, -hh + 15)
               .lineTo(-hw, -hh + 8)
               .close(),
        Paint::solid(trim, 0.95));
    for (const double side : { -1.0, 1.0 }) {
        for (int i = 0; i < 3; ++i)
            a.fillCircle(side * (hw - 5), -10 + i * 10, 1.4, blackout ? 0x2A2E38 : palette::STEEL, 0.8);
    }
    const double ring = VaridovuzeFaceArt::PLATE_RADIUS * CLOSE_UP_SCALE;
    a.fill(Path().circle(0, 0, std::min(ring + 1.5, hh)), Paint::solid(0x0A0C12));
    armour_.setX(centre_.x);
    armour_.setY(centre_.y);
    addChild(armour_);

    face_.setName("face");
    face_.setFollowsParent(false);
    addChild(face_);
}

void VaridovuzeTv::poseFrame(int frame)
{
    const double t = zoomAt(frame);
    const double scale = WIDE_SCALE + (CLOSE_UP_SCALE - WIDE_SCALE) * t;
    face_.setX(centre_.x);
    face_.setY(centre_.y);
    face_.setScaleX(scale);
    face_.setScaleY(scale);
    // The whole machine frames the face in the wide shot and gives way to the armour round it as
    // the camera closes in, before it would spill out of the screen.
    machine_.setScaleX(WIDE_SCALE);
    machine_.setScaleY(WIDE_SCALE);
    machine_.setX(centre_.x - layout::VARIDOVUZE_FACE.x * WIDE_SCALE);
    machine_.setY(centre_.y - layout::VARIDOVUZE_FACE.y * WIDE_SCALE);
    machine_.setAlpha(std::clamp(1 - t * 2, 0.0, 1.0));
    machine_.setVisible(t < 0.5);
    armour_.setAlpha(std::clamp(t * 1.6 - 0.3, 0.0, 1.0));
    armour_.setVisible(t > 0.19);
}

} // namespace zorvath::art
