/*
 * Builds one container per label up front, holding a drawn picture and its caption, and afterwards
 * only switches which one is visible. labelNames() is the one list behind the frame count, the
 * frame labels and the order of pictures_, so frame n shows the nth name. The names are also the
 * keys that drawPicture and captionFor compare against, so a new picture needs an entry in all
 * three places. Pictures are drawn around (0, 0) and moved to the chosen TV's screen by their
 * container.
 */
#include "art/scene/tv/TvImages.h"

#include "art/Palette.h"
#include "art/SceneAnchors.h"
#include "art/scene/SceneText.h"

#include "platform/Shape.h"

#include <cmath>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Graphics;
using platform::Paint;
using platform::Path;
using platform::Stroke;

constexpr double HW = TV_SCREEN_HALF_WIDTH;
constexpr double HH = TV_SCREEN_HALF_HEIGHT;
constexpr double PI = 3.14159265358979323846;

// Numbers the names from 1 in list order, so "welcome" is frame 1 and "superball" frame 13.
std::vector<platform::FrameLabel> frameLabels()
{
    std::vector<platform::FrameLabel> labels;
    int frame = 1;
    for (const std::string& name : TvImages::labelNames())
        labels.push_back({ name, frame++ });
    return labels;
}

// Covers the whole screen, so it has to be the first call of a picture; anything drawn earlier
// would be hidden.
void backdrop(Graphics& g, std::uint32_t top, std::uint32_t bottom)
{
    g.fill(Path().rect(-HW, -HH, 2 * HW, 2 * HH),
        Paint::linear(0, -HH, 0, HH, { GradientStop { 0, top }, GradientStop { 1, bottom } }));
    // Scan lines give the picture its screen texture.
    for (double y = -HH + 1.5; y < HH; y += 3)
        g.fillRect(-HW, y, 2 * HW, 0.8, 0x000000, 0.18);
}

// Brightest at (x, y) and fully transparent at distance r.
void glow(Graphics& g, double x, double y, double r, std::uint32_t rgb, double alpha)
{
    // Filled over the screen only: a glow never spills past the glass.
    g.fill(Path().rect(-HW, -HH, 2 * HW, 2 * HH),
        Paint::radial(x, y, r, { GradientStop { 0, rgb, alpha }, GradientStop { 1, rgb, 0 } }));
}

// Works for any size, since every measure is a multiple of r.
void ball(Graphics& g, double x, double y, double r, std::uint32_t rgb, std::uint32_t seam)
{
    // The highlight sits up and to the left. The far rim is about 1.53 r from it, beyond the
    // gradient's 1.3 r, so that side reaches the dark last colour.
    g.fill(Path().circle(x, y, r),
        Paint::radial(x - r * 0.35, y - r * 0.4, r * 1.3,
            { GradientStop { 0, 0xFFFFFF, 1 }, GradientStop { 0.25, rgb }, GradientStop { 1, 0x200000 } }));
    // Both ends lie 0.99 r from the centre, just inside the rim, and the curve bows to the right
    // between them.
    g.stroke(Path().moveTo(x - r * 0.2, y - r * 0.97).quadTo(x + r * 0.45, y, x - r * 0.2, y + r * 0.97),
        Stroke::solid(r * 0.12, seam));
}

// base is the y of the feet and the stumps rise from it; gap is measured between stump centres,
// not between their edges.
void stumps(Graphics& g, double x, double base, double height, double gap, double width)
{
    for (int i = -1; i <= 1; ++i) {
        const double sx = x + i * gap;
        g.fill(Path().roundRect(sx - width / 2, base - height, width, height, width / 2),
            Paint::linear(sx - width / 2, 0, sx + width / 2, 0,
                { GradientStop { 0, 0xC9A36A }, GradientStop { 0.5, 0xF5DDA8 }, GradientStop { 1, 0xA07A45 } }));
    }
    // The bail reaches the outer edges of the outer stumps: with gap 11 and width 6 it runs from x
    // - 14 to x + 14. It floats a tenth of a stump's width above the tops.
    g.fillRect(x - gap - width / 2, base - height - width * 0.7, gap * 2 + width, width * 0.6, 0xF5DDA8);
}

// Draws the art for one label, without its words. Each branch starts with backdrop, and a label
// that matches no branch leaves g as it was.
void drawPicture(Graphics& g, const std::string& label)
{
    if (label == "welcome") {
        backdrop(g, 0x12306A, 0x050B1E);
        glow(g, 0, -2, 40, palette::PANEL_EDGE, 0.45);
        ball(g, 0, 20, 5, palette::BALL_RED, 0xFFE7C2);
    } else if (label == "gameover") {
        backdrop(g, 0x4A0A0A, 0x120204);
        glow(g, 0, 0, 40, palette::ACCENT_HOT, 0.35);
    } else if (label == "glowball") {
        backdrop(g, 0x02040A, 0x000000);
        glow(g, 0, -4, 26, 0xFFF3B0, 0.9);
        g.fillCircle(0, -4, 9, 0xFFFDF0);
    } else if (label == "golfball") {
        backdrop(g, 0x2A7A3A, 0x0E3A18);
        // Tee before ball: the ball's lower edge is at y 5 and the tee's top at 4, so the ball
        // overlaps it by a unit and seems to rest on it.
        g.fillRect(-1.5, 4, 3, 12, 0xF2F0E8);
        g.fill(Path().moveTo(-6, 4).lineTo(6, 4).lineTo(1.5, 8).lineTo(-1.5, 8).close(), Paint::solid(0xF2F0E8));
        g.fill(Path().circle(0, -5, 10),
            Paint::radial(-3, -8, 13, { GradientStop { 0, 0xFFFFFF }, GradientStop { 1, 0xB8BCC4 } }));
        // Nine dimples, 40 degrees apart, on a ring of radius 5.5 about the ball's centre.
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * PI / 9;
            g.fillCircle(std::cos(a) * 5.5, -5 + std::sin(a) * 5.5, 1.1, 0x9AA0AA);
        }
    } else if (label == "invisiball") {
        backdrop(g, 0x1B2440, 0x0A0F1E);
        Stroke dash = Stroke::solid(1.6, 0xFFFFFF, 0.8);
        // Stepping by 2 draws six straight dashes of 30 degrees with equal gaps, which read as a
        // dashed circle of radius 10.
        for (int i = 0; i < 12; i += 2) {
            const double a0 = i * PI / 6;
            const double a1 = (i + 1) * PI / 6;
            g.stroke(Path()
                         .moveTo(std::cos(a0) * 10, -6 + std::sin(a0) * 10)
                         .lineTo(std::cos(a1) * 10, -6 + std::sin(a1) * 10),
                dash);
        }
        g.fill(Path().ellipse(0, 12, 14, 4), Paint::solid(0x000000, 0.6));
    } else if (label == "goldenball") {
        backdrop(g, 0x3A2A06, 0x140C00);
        glow(g, 0, -4, 30, palette::BALL_GOLD, 0.6);
        ball(g, 0, -4, 11, palette::BALL_GOLD, 0xFFF6D0);
        // Four rays on the diagonals, from 15 to 21 units out, which leaves a gap of 4 around the
        // ball of radius 11.
        for (int i = 0; i < 4; ++i) {
            const double a = PI / 4 + i * PI / 2;
            g.line(std::cos(a) * 15, -4 + std::sin(a) * 15, std::cos(a) * 21, -4 + std::sin(a) * 21,
                Stroke::solid(1.6, 0xFFF0B0));
        }
    } else if (label == "glare") {
        backdrop(g, 0x6A86B8, 0x2A3A5E);
        glow(g, 0, -4, 40, 0xFFFFFF, 0.95);
        // Rays start on a circle of radius 12 but end on an ellipse 30 wide and 22 high each way,
        // so the sideways ones are longest.
        for (int i = 0; i < 12; ++i) {
            const double a = i * PI / 6;
            g.line(std::cos(a) * 12, -4 + std::sin(a) * 12, std::cos(a) * 30, -4 + std::sin(a) * 22,
                Stroke::solid(1.4, 0xFFFFFF, 0.8));
        }
    } else if (label == "nostumps") {
        backdrop(g, 0x123A1E, 0x06160B);
        stumps(g, 0, 12, 30, 7, 3.5);
        // The ring spans y -19 to 15, around stumps that stand from -18 to 12. The slash below
        // runs through its centre and ends about 17 units out, on the ring itself.
        g.stroke(Path().circle(0, -2, 17), Stroke::solid(3.2, 0xFF2A2A));
        g.line(-12, 10, 12, -14, Stroke::solid(3.2, 0xFF2A2A));
    } else if (label == "bigstumps") {
        backdrop(g, 0x123A1E, 0x06160B);
        stumps(g, 0, 14, 38, 11, 6);
    } else if (label == "superbat") {
        backdrop(g, 0x0E2A52, 0x04101E);
        Path bat;
        bat.moveTo(-24, 12).lineTo(-20, 15).lineTo(14, -12).quadTo(18, -17, 13, -18).lineTo(-21, 9).close();
        g.fill(bat, Paint::linear(-20, 15, 14, -16, { GradientStop { 0, 0x6A4424 }, GradientStop { 1, 0xD9A86A } }));
        g.fill(Path().circle(14, 6, 8),
            Paint::radial(11, 3, 10, { GradientStop { 0, 0xFFFFFF }, GradientStop { 1, 0xC8CCD4 } }));
        // The two seams bow towards the ball's centre, one from each side.
        g.stroke(Path().moveTo(8, 1).quadTo(12, 6, 8, 11), Stroke::solid(1, 0xE0302A));
        g.stroke(Path().moveTo(20, 1).quadTo(16, 6, 20, 11), Stroke::solid(1, 0xE0302A));
    } else if (label == "hidden") {
        backdrop(g, 0x2A2A30, 0x0C0C10);
        // A dial: the arc's ends are at y 6 and its control point at -26, so it peaks halfway, at
        // -10.
        g.stroke(Path().moveTo(-20, 6).quadTo(0, -26, 20, 6), Stroke::solid(4, 0x666666));
        g.line(0, 6, 10, -10, Stroke::solid(2, 0xFFFFFF));
        g.fillCircle(0, 6, 3, 0xFFFFFF);
    } else if (label == "evileye") {
        backdrop(g, 0x1A0000, 0x050000);
        glow(g, 0, -4, 36, 0xFF1A1A, 0.75);
        g.fill(Path().ellipse(0, -4, 22, 11), Paint::solid(0x2A0000));
        g.fill(Path().circle(0, -4, 9),
            Paint::radial(0, -4, 9,
                { GradientStop { 0, 0xFFD0D0 }, GradientStop { 0.4, 0xFF2A2A }, GradientStop { 1, 0x7A0000 } }));
        g.fillCircle(0, -4, 3, 0x000000);
    } else if (label == "superball") {
        backdrop(g, 0x2A0A4A, 0x0A0218);
        glow(g, 0, -4, 32, 0xC070FF, 0.7);
        for (int i = 0; i < 10; ++i) {
            // Begins at -PI / 2, which is straight up because y grows downwards, then turns 36
            // degrees a ray. Even rays are long and odd ones short, making a star.
            const double a = -PI / 2 + i * PI / 5;
            const double r = i % 2 == 0 ? 22 : 14;
            g.line(0, -4, std::cos(a) * r, -4 + std::sin(a) * r, Stroke::solid(1.4, 0xFFE0FF, 0.8));
        }
        // Drawn last to cover the inner ends of the rays, which all start at its centre.
        ball(g, 0, -4, 10, 0xE040FF, 0xFFFFFF);
    }
}

struct Caption {
    const char* top;
    const char* bottom;
};

// Gives the words for a label. Names and words can differ: "superbat" is captioned BASEBALLS.
Caption captionFor(const std::string& label)
{
    if (label == "welcome")
        return { "WELCOME TO", "ZORVATH" };
    if (label == "gameover")
        return { "GAME", "OVER" };
    if (label == "glowball")
        return { "", "GLOW BALLS" };
    if (label == "golfball")
        return { "", "GOLF BALLS" };
    if (label == "invisiball")
        return { "", "INVISIBLE" };
    if (label == "goldenball")
        return { "", "GOLDEN x6" };
    if (label == "glare")
        return { "", "GLARE" };
    if (label == "nostumps")
        return { "", "NO STUMPS" };
    if (label == "bigstumps")
        return { "", "BIG STUMPS" };
    if (label == "superbat")
        return { "", "BASEBALLS" };
    if (label == "hidden")
        return { "SPEED", "HIDDEN" };
    if (label == "evileye")
        return { "", "EVIL EYE" };
    // Reached by "superball", and by any label without a test above, so a new name that is
    // forgotten here shows this caption.
    return { "", "SUPER BALL" };
}

} // namespace

// Static, so the constructor can call it while the base class is still being set up. The list is
// built on the first call and the returned reference stays valid after that.
const std::vector<std::string>& TvImages::labelNames()
{
    static const std::vector<std::string> names { "welcome", "gameover", "glowball", "golfball", "invisiball",
        "goldenball", "glare", "nostumps", "bigstumps", "superbat", "hidden", "evileye", "superball" };
    return names;
}

TvImages::TvImages(TvSide side)
    : TimelineClip(static_cast<int>(labelNames().size()), frameLabels())
{
    const NativePoint at = tvScreenOffset(side);
    // Follows list order, so pictures_[i] belongs to frame i + 1, which poseFrame relies on.
    for (const std::string& label : labelNames()) {
        auto& picture = make<platform::DisplayObjectContainer>();
        picture.setX(at.x);
        picture.setY(at.y);
        auto& art = picture.make<platform::Shape>();
        drawPicture(art.graphics(), label);
        picture.addChild(art);
        const Caption caption = captionFor(label);
        const bool twoLines = caption.top[0] != '\0';
        // These two are mostly words, with large text across the middle. The rest carry small
        // captions low on the screen, under their art.
        if (label == "welcome" || label == "gameover") {
            addText(picture, caption.top, { label == "welcome" ? 8.0 : 15.0, palette::TEXT, true }, 0,
                label == "welcome" ? -12 : -9, 2 * HW - 4);
            addText(picture, caption.bottom,
                { label == "welcome" ? 14.0 : 15.0, label == "welcome" ? palette::ACCENT : palette::TEXT, true }, 0,
                label == "welcome" ? 4 : 9, 2 * HW - 4);
        } else {
            if (twoLines)
                addText(picture, caption.top, { 7, palette::TEXT_DIM, true }, 0, 11, 2 * HW - 4);
            // "hidden" has two lines, SPEED at y 11 and HIDDEN at 21; a single line sits at 20.
            addText(picture, caption.bottom, { 8, palette::TEXT, true }, 0, twoLines ? 21 : 20, 2 * HW - 4);
        }
        addChild(picture);
        pictures_.push_back(&picture);
    }
}

void TvImages::poseFrame(int frame)
{
    // Sets every picture on each call, so the one shown before is hidden whatever frame the clip
    // came from. Frame 3 shows only index 2, "glowball".
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setVisible(static_cast<int>(i) + 1 == frame);
}

} // namespace zorvath::art
