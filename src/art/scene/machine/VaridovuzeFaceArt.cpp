/*
 * Draws a one-eyed mechanical face from a set of pose numbers. The constructor paints the plate
 * and socket once; after that showPose clears and redraws the eye, lids and brow for each pose.
 * The four shapes are stacked in that order, so the lids hide parts of the eye and the brow lies
 * over the lids. The blackout flag is fixed at construction and selects darker metal and a
 * stronger glow. In these coordinates y grows downwards.
 */
#include "art/scene/machine/VaridovuzeFaceArt.h"

#include "art/Palette.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

constexpr double SOCKET_RX = 13;
constexpr double SOCKET_RY = 10;
constexpr int LID_SAMPLES = 24;
constexpr double GLOW_RADIUS = 17;

double socketHalfHeight(double x)
{
    // The lid samples run to x 13.6, past the socket's 13; without the clamp the square root would
    // get a negative number. There the height is simply 0, while x 6.5 gives about 8.66.
    const double u = std::clamp(x / SOCKET_RX, -1.0, 1.0);
    return SOCKET_RY * std::sqrt(1 - u * u);
}

// Exact at both ends, so the first and last frames of a blink match the expressions.
double lerp(double a, double b, double t)
{
    // The form a + (b - a) * t can miss b by a rounding error at t = 1.
    return a * (1 - t) + b * t;
}

} // namespace

FacePose FacePose::blend(const FacePose& a, const FacePose& b, double t)
{
    // The values are matched to fields by position, so this order must follow the declaration of
    // FacePose, and a new field needs its own blend here.
    return FacePose { lerp(a.upperLid, b.upperLid, t), lerp(a.lowerLid, b.lowerLid, t), lerp(a.scowl, b.scowl, t),
        lerp(a.slant, b.slant, t), lerp(a.squint, b.squint, t), lerp(a.browLift, b.browLift, t),
        lerp(a.browV, b.browV, t), lerp(a.browTilt, b.browTilt, t), lerp(a.irisScale, b.irisScale, t) };
}

// The eye, lid and brow shapes stay empty here; they get their content from the first showPose
// call.
VaridovuzeFaceArt::VaridovuzeFaceArt(int totalFrames, std::vector<platform::FrameLabel> labels, bool blackout)
    : TimelineClip(totalFrames, std::move(labels))
    , blackout_(blackout)
    , plate_(make<platform::Shape>())
    , eyeColour_(make<platform::Shape>())
    , lids_(make<platform::Shape>())
    , brow_(make<platform::Shape>())
{
    using namespace machinecolours;
    const std::uint32_t light = blackout ? 0x1A1D25 : palette::MACHINE_BODY_LIGHT;
    const std::uint32_t mid = blackout ? 0x0E1015 : palette::MACHINE_BODY;
    auto& g = plate_.graphics();
    g.fill(Path().circle(0, 0, PLATE_RADIUS),
        drawing::vertical(-PLATE_RADIUS, PLATE_RADIUS, { { 0, light }, { 0.55, mid }, { 1, STEEL_BLACK } }));
    g.stroke(Path().circle(0, 0, PLATE_RADIUS - 0.8), Stroke::solid(1.2, blackout ? 0x2A2E38 : palette::STEEL, 0.8));
    // A black border 1.2 wide round the socket. The lids reach out by the same 1.2, so they cover
    // it where they close.
    g.fill(Path().ellipse(0, 0, SOCKET_RX + 1.2, SOCKET_RY + 1.2), Paint::solid(STEEL_BLACK));
    g.fill(Path().ellipse(0, 0, SOCKET_RX, SOCKET_RY), Paint::solid(0x020203));
    // Bolts round the plate.
    for (int i = 0; i < 8; ++i) {
        // The half step puts the first bolt at 22.5 degrees, leaving the horizontal and vertical
        // axes free.
        const double a = (i + 0.5) * M_PI / 4;
        g.fillCircle(15.5 * std::cos(a), 15.5 * std::sin(a), 0.9, blackout ? 0x30343E : palette::STEEL, 0.9);
    }

    // The eye has a shape of its own so that a tint can reach it by name without colouring the
    // plate, lids or brow.
    eyeColour_.setName("eyeColour");
    addChild(plate_);
    addChild(eyeColour_);
    addChild(lids_);
    addChild(brow_);
}

void VaridovuzeFaceArt::showPose(const FacePose& pose)
{
    drawEye(pose);
    drawLids(pose);
    drawBrow(pose);
}

void VaridovuzeFaceArt::drawEye(const FacePose& pose)
{
    // Untinted the eye is red; the game tints it flat with the pace colour.
    const std::uint32_t c = machinecolours::EYE_DEFAULT;
    // A blend can carry upperLid below 0; the floor stops that from dimming the glow further than
    // a shut eye does.
    const double open = std::max(pose.upperLid, 0.0);
    auto& g = eyeColour_.graphics();
    g.clear();
    // A ring of glow round the iris over the plate, stronger in the blackout where it lights the
    // face; none in the middle, so the pupil stays dark.
    const double glowAlpha = (blackout_ ? 0.6 : 0.45) * (0.35 + 0.65 * open);
    // At the brightest stop, half way out, a fully open eye has alpha 0.45, or 0.6 in the
    // blackout. A shut one keeps 35 percent of that, about 0.16 or 0.21.
    g.fill(Path().circle(0, 0, GLOW_RADIUS),
        Paint::radial(0, 0, GLOW_RADIUS, { { 0, c, 0 }, { 0.5, c, glowAlpha }, { 1, c, 0 } }));
    const double r = 8 * pose.irisScale;
    // The iris with a slit pupil cut out of it.
    Path iris;
    iris.circle(0, 0, r);
    // The hole reaches 5.2 of the iris radius 8 and both grow with irisScale, so the pupil stays
    // inside the iris at any positive scale.
    drawing::holeEllipse(iris, 0, 0, 1.7 * pose.irisScale, 5.2 * pose.irisScale);
    g.fill(iris, Paint::solid(c, 0.72));
    Path ring;
    ring.circle(0, 0, r * 0.62);
    drawing::holeEllipse(ring, 0, 0, 1.7 * pose.irisScale + 0.9, 5.2 * pose.irisScale + 0.9);
    g.fill(ring, Paint::solid(c, 1));
    // The hot core and the glint: the brightest steps of the silhouette.
    g.fill(Path().circle(2.9 * pose.irisScale, -3.1 * pose.irisScale, 1.5 * pose.irisScale), Paint::solid(c, 1));
    g.stroke(Path().circle(0, 0, r + 1.1), Stroke::solid(0.8, c, 0.5));
    // The seam of a shut eye still glows faintly.
    if (open < 0.08)
        g.fill(Path().ellipse(0, 1.5, SOCKET_RX - 1, 1.2), Paint::solid(c, 0.55));
}

void VaridovuzeFaceArt::drawLids(const FacePose& pose)
{
    using namespace machinecolours;
    const std::uint32_t light = blackout_ ? 0x20232C : palette::MACHINE_BODY_LIGHT;
    const std::uint32_t dark = blackout_ ? 0x07080B : palette::MACHINE_BODY;
    const std::uint32_t rim = blackout_ ? 0x3A3F4B : STEEL_EDGE;
    // A shut eye closes a little below the middle.
    constexpr double SHUT_Y = 1.5;
    // With upperLid 1 the edge lies at -10, the socket's top, and with 0 at 1.5. A scowl of 1
    // lowers the middle by 2.5 and raises the corners by 2; a slant of 1 raises the left corner by
    // 5 and lowers the right one as much.
    auto upperEdge = [&pose](double x) {
        const double u = x / SOCKET_RX;
        const double middle = SHUT_Y - (SHUT_Y + SOCKET_RY) * pose.upperLid;
        return middle + pose.scowl * 4.5 * (1 - std::abs(u)) - pose.scowl * 2 + pose.slant * 5 * u;
    };
    // With lowerLid 1 the edge lies at 10, the socket's bottom, and with 0 at the shared shut
    // line. A squint of 1 lifts the middle by 3.5 and leaves the corners alone.
    auto lowerEdge = [&pose](double x) {
        const double u = x / SOCKET_RX;
        const double middle = SHUT_Y + (SOCKET_RY - SHUT_Y) * pose.lowerLid;
        return middle - pose.squint * 3.5 * (1 - u * u);
    };

    auto& g = lids_.graphics();
    g.clear();
    Path upper;
    Path upperRim;
    Path lower;
    Path lowerRim;
    // The upper lid is one closed outline: left to right along the top of the socket here, then
    // back along the lid's edge in the next loop. Its 25 samples are about 1.13 apart.
    for (int i = 0; i <= LID_SAMPLES; ++i) {
        const double x = -SOCKET_RX - 0.6 + (2 * SOCKET_RX + 1.2) * i / LID_SAMPLES;
        const double top = -socketHalfHeight(x) - 1.2;
        if (i == 0)
            upper.moveTo(x, top);
        else
            upper.lineTo(x, top);
    }
    for (int i = LID_SAMPLES; i >= 0; --i) {
        const double x = -SOCKET_RX - 0.6 + (2 * SOCKET_RX + 1.2) * i / LID_SAMPLES;
        const double h = socketHalfHeight(x) + 1.2;
        // Keeps the lid within the socket and its border, however far scowl and slant push the
        // edge.
        const double edge = std::clamp(upperEdge(x), -h, h);
        upper.lineTo(x, edge);
        // The rim only where the lid crosses the socket, not along its border.
        if (std::abs(edge) < h - 0.8) {
            // Samples before the first visible one are skipped, so the rim starts at the first
            // that passes, not at a fixed index. A level edge at -10 passes at x 0, where h is
            // 11.2, but not at x 6.8, where it is clamped to h, about 9.7.
            if (upperRim.empty())
                upperRim.moveTo(x, edge);
            else
                upperRim.lineTo(x, edge);
        }
    }
    upper.close();
    for (int i = 0; i <= LID_SAMPLES; ++i) {
        const double x = -SOCKET_RX - 0.6 + (2 * SOCKET_RX + 1.2) * i / LID_SAMPLES;
        const double h = socketHalfHeight(x) + 1.2;
        // The larger y wins, so the lower lid never rises above the upper one. On a shut eye with
        // squint 1 its middle would reach -2, but it stops at the upper lid's 1.5.
        const double edge = std::clamp(std::max(lowerEdge(x), upperEdge(x)), -h, h);
        if (i == 0)
            lower.moveTo(x, edge);
        else
            lower.lineTo(x, edge);
        if (std::abs(edge) < h - 0.8) {
            if (lowerRim.empty())
                lowerRim.moveTo(x, edge);
            else
                lowerRim.lineTo(x, edge);
        }
    }
    for (int i = LID_SAMPLES; i >= 0; --i) {
        const double x = -SOCKET_RX - 0.6 + (2 * SOCKET_RX + 1.2) * i / LID_SAMPLES;
        lower.lineTo(x, socketHalfHeight(x) + 1.2);
    }
    lower.close();
    // Both lids are lightest at the outer border and darkest at the line where they meet.
    g.fill(upper, drawing::vertical(-SOCKET_RY, SHUT_Y, { { 0, light }, { 1, dark } }));
    g.fill(lower, drawing::vertical(SHUT_Y, SOCKET_RY, { { 0, dark }, { 1, light } }));
    // The rim is empty when no sample lies clearly inside the socket, and then there is nothing to
    // stroke.
    if (!upperRim.empty())
        g.stroke(upperRim, Stroke::solid(1.1, rim, 0.9));
    if (!lowerRim.empty())
        g.stroke(lowerRim, Stroke::solid(0.8, rim, 0.6));
}

void VaridovuzeFaceArt::drawBrow(const FacePose& pose)
{
    using namespace machinecolours;
    const double y = -12.5 - pose.browLift;
    // A positive browV pushes the middle of the brow down into a V, by 6 units at 1. A positive
    // tilt raises the left end and lowers the right.
    const double v = pose.browV * 6;
    const double tilt = pose.browTilt * 6;
    auto& g = brow_.graphics();
    g.clear();
    const Path plate = drawing::polygon({ { -17, y - 2.5 - tilt }, { 0, y - 2.5 + v }, { 17, y - 2.5 + tilt },
        { 15, y + 2.2 + tilt }, { 0, y + 2.2 + v }, { -15, y + 2.2 - tilt } });
    // The gradient follows browLift but not the V or the tilt, so parts pushed beyond 3 units from
    // y lie outside its range.
    g.fillAndStroke(plate,
        drawing::vertical(y - 3, y + 3,
            { { 0, blackout_ ? 0x2A2E38 : palette::STEEL }, { 1, blackout_ ? 0x0B0C10 : palette::STEEL_DARK } }),
        Stroke::solid(0.7, STEEL_BLACK, 0.9));
    // A red trim line along the brow's lower edge.
    g.stroke(Path().moveTo(-14, y + 1.6 - tilt).lineTo(0, y + 1.6 + v).lineTo(14, y + 1.6 + tilt),
        Stroke::solid(0.9, blackout_ ? TRIM_DARK : palette::MACHINE_TRIM, 0.95));
}

} // namespace zorvath::art
