/*
 * Draws a batsman as vector shapes from a BatsmanPose and answers questions about the geometry of
 * the same pose. `build` first turns the pose into a Skeleton of joints; the bat is placed from
 * the grip, the hands reach for it and the elbows follow. The part-drawing functions then paint
 * from far to near, so the order of their calls decides what covers what. The queries share the
 * same formulas, which keeps the reported points on the drawn figure. Nothing is kept between
 * calls, and y grows downwards throughout.
 */
#include "art/scene/batsman/BatsmanFigure.h"

#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

constexpr double PI = 3.14159265358979323846;
// From the hip to the base of the neck. The standing pose, with its hip at (-2, -118) and a lean
// of 2, gets its neck at about (1, -204).
constexpr double TORSO_LENGTH = 86;
constexpr double THIGH = 64;
constexpr double SHIN = 66;
// Together with the forearm this gives a reach of 102 from the shoulder; a hand stops there when
// its glove is farther away.
constexpr double UPPER_ARM = 52;
constexpr double FOREARM = 50;
// Handle and blade make a bat 110 long at `batLength` 1. At 0.3, the value of a turning pose, it
// shows as 33.
constexpr double HANDLE = 30;
constexpr double BLADE = 80;

// Tones that belong to this figure alone; those shared with other art come from the palette.
constexpr std::uint32_t TROUSER_FAR = 0xC9C6BC;
constexpr std::uint32_t PAD_FAR = 0xD8D6CE;
constexpr std::uint32_t STRAP = 0x5A5F6B;
constexpr std::uint32_t SHOE = 0x1B1D24;
constexpr std::uint32_t HELMET_DEEP = 0x0E1B3F;
constexpr std::uint32_t HELMET_SHINE = 0x5F82D6;
constexpr std::uint32_t WILLOW_EDGE = 0xA8884E;
constexpr std::uint32_t GLOVE = 0xF7F5EF;
constexpr std::uint32_t GLOVE_PAD = 0x2A5DB8;
constexpr std::uint32_t HAIR = 0x2B1D14;

// A point with arithmetic. The constructor from Point2 is left implicit so that pose points can be
// assigned straight to joints; the way back is spelled out as `{ p.x, p.y }`.
struct Vec {
    double x { 0 };
    double y { 0 };
    Vec() = default;
    Vec(double ax, double ay)
        : x(ax)
        , y(ay)
    { }
    Vec(Point2 p)
        : x(p.x)
        , y(p.y)
    { }
    Vec operator+(Vec o) const { return { x + o.x, y + o.y }; }
    Vec operator-(Vec o) const { return { x - o.x, y - o.y }; }
    Vec operator*(double k) const { return { x * k, y * k }; }
    [[nodiscard]] double length() const { return std::hypot(x, y); }
    // A quarter turn, clockwise on screen: up (0, -1) becomes right (1, 0), and down (0, 1)
    // becomes left (-1, 0). The `side` of a hanging leg therefore points left, while the across of
    // an upright torso points right.
    [[nodiscard]] Vec perp() const { return { -y, x }; }
    [[nodiscard]] Vec unit() const
    {
        const double l = length();
        // A zero vector yields straight down instead of a division by zero, so joints that
        // coincide still give a usable direction.
        return l > 0 ? Vec { x / l, y / l } : Vec { 0, 1 };
    }
};

// 0 points right, 90 down and -90 up. A `batAngle` of 84 thus points the bat almost straight down,
// and the backlift's -118 points it up and to the left.
Vec fromDegrees(double degrees)
{
    const double r = degrees * PI / 180;
    return { std::cos(r), std::sin(r) };
}

// Upright from the hip, tipped by the lean (positive tips the top to the right).
Vec torsoAxis(const BatsmanPose& pose)
{
    return fromDegrees(-90 + pose.torsoLean);
}

double shoulderHalfSpan(const BatsmanPose& pose)
{
    // Runs from 9 with the chest side-on to 26 with it fully open; the standing pose's 0.2 gives
    // 12.4.
    return 9 + 17 * pose.chestOpen;
}

double waistHalfWidth(const BatsmanPose& pose)
{
    // Runs from 9 to 15; the standing pose's 0.15 gives 9.9.
    return 9 + 6 * pose.hipTurn;
}

// The middle joint of a two-bone limb reaching from `root` towards `target`.
Vec joint(Vec root, Vec target, double first, double second, double bend)
{
    const Vec span = target - root;
    // Holds the distance just inside what the two bones can span, 2.01 to 101.99 for an arm.
    // Without this a target too near or too far would leave no triangle to solve, and a zero
    // distance would divide by zero below.
    const double d = std::clamp(span.length(), std::abs(first - second) + 0.01, first + second - 0.01);
    // The law of cosines gives the angle at the root between the first bone and the line to the
    // target. For bones of 52 and 50 and a distance of 80 this is 6604 / 8320, or 0.794, an angle
    // of about 37.5 degrees.
    const double cosA = (first * first + d * d - second * second) / (2 * first * d);
    // Rounding may push the cosine a hair past 1 or -1, where acos would return NaN.
    const double a = std::acos(std::clamp(cosA, -1.0, 1.0));
    const double dir = std::atan2(span.y, span.x);
    // The sign of `bend` chooses the side of the line the joint goes to, 1 being clockwise on
    // screen. A value between -1 and 1 flattens the bend, and the second bone then no longer has
    // exactly its own length.
    const double r = dir + bend * a;
    return root + Vec { std::cos(r), std::sin(r) } * first;
}

// Seen from behind, knees bend away into the scene: only a little of the bend shows sideways.
Vec knee(Vec hip, Vec ankle, double bend)
{
    const Vec middle = (hip + ankle) * 0.5;
    // Goes 0.3 of the way from the middle of the leg to the solved joint, so a sideways offset of
    // 20 shows as 6. The drawn thigh and shin therefore need not measure THIGH and SHIN.
    return middle + (joint(hip, ankle, THIGH, SHIN, bend) - middle) * 0.3;
}

// Where the limb ends: the target when it is in reach, else as far towards it as it goes.
Vec reach(Vec root, Vec target, double length)
{
    const Vec span = target - root;
    // A target beyond the limb's length is replaced by the point at full stretch; `reachShortfall`
    // measures the gap this leaves.
    return span.length() <= length ? target : root + span.unit() * length;
}

// The joints of one pose, filled in by `build` and read by the drawing functions and queries.
// Front is the far side of the body, on the left when the shoulders are level, and back is the
// near side.
struct Skeleton {
    Vec hip, neck, head, shoulderFront, shoulderBack;
    Vec hipFront, hipBack, kneeFront, kneeBack, ankleFront, ankleBack;
    Vec elbowFront, elbowBack, handFront, handBack;
    Vec batDir, gloveTop, gloveBottom, bladeStart, toe;
    double batLength { 1 };
};

// The order of the steps matters: the gloves need the bat's direction, the hands need the
// shoulders and gloves, and the elbows need the hands. The bat leads and the arms follow, so
// moving the grip never needs a matching change to the arms.
Skeleton build(const BatsmanPose& pose)
{
    Skeleton s;
    const Vec axis = torsoAxis(pose);
    s.hip = pose.hip;
    s.neck = s.hip + axis * TORSO_LENGTH;
    s.head = s.neck + Vec(pose.headOffset);
    const Vec across = fromDegrees(pose.shoulderTilt);
    // Side-on, the shoulder line points into the scene and only a little of it shows.
    const double halfSpan = shoulderHalfSpan(pose);
    // The shoulder line lies 7 below the neck along the torso. It turns with `shoulderTilt` and
    // not with the lean, whereas the hips stay square to the torso.
    const Vec shoulderLine = s.neck - axis * 7;
    s.shoulderFront = shoulderLine - across * halfSpan;
    s.shoulderBack = shoulderLine + across * halfSpan;
    const Vec hipAcross = axis.perp();
    const double hipHalf = 5 + 4 * pose.hipTurn;
    s.hipFront = s.hip - hipAcross * hipHalf;
    s.hipBack = s.hip + hipAcross * hipHalf;
    // The pose gives the feet on the ground; the ankle sits 7 above, leaving room for the boot.
    s.ankleFront = Vec(pose.frontFoot) + Vec { 0, -7 };
    s.ankleBack = Vec(pose.backFoot) + Vec { 0, -7 };
    // Opposite signs send the knees opposite ways. With the foot below the hip, 1 moves the front
    // knee to the left and -1 the back knee to the right.
    s.kneeFront = knee(s.hipFront, s.ankleFront, 1);
    // When the back knee is down, `backFoot` means the spot where that knee rests, and no joint is
    // solved for it.
    s.kneeBack = pose.backKneeDown ? Vec(pose.backFoot) : knee(s.hipBack, s.ankleBack, -1);
    // Replaces the ankle worked out above, which was based on a standing foot, by one just right
    // of and below the resting knee.
    if (pose.backKneeDown)
        s.ankleBack = s.kneeBack + Vec { 10, 6 };
    s.batLength = pose.batLength;
    s.batDir = fromDegrees(pose.batAngle);
    // The distances along the bat are scaled by `batLength`, so a foreshortened bat keeps its
    // proportions: at 0.3 the gloves sit 1.5 and 5.4 from the grip instead of 5 and 18.
    s.gloveTop = Vec(pose.grip) + s.batDir * (5 * pose.batLength);
    s.gloveBottom = Vec(pose.grip) + s.batDir * (18 * pose.batLength);
    s.bladeStart = Vec(pose.grip) + s.batDir * (HANDLE * pose.batLength);
    s.toe = s.bladeStart + s.batDir * (BLADE * pose.batLength);
    // A hand may stop short of its glove. The gloves are drawn on the bat regardless, so the bat
    // stays where the pose puts it.
    s.handFront = reach(s.shoulderFront, s.gloveTop, UPPER_ARM + FOREARM);
    s.handBack = reach(s.shoulderBack, s.gloveBottom, UPPER_ARM + FOREARM);
    s.elbowFront = joint(s.shoulderFront, s.handFront, UPPER_ARM, FOREARM, pose.frontElbow);
    s.elbowBack = joint(s.shoulderBack, s.handBack, UPPER_ARM, FOREARM, pose.backElbow);
    return s;
}

Path polygon(std::initializer_list<Vec> points)
{
    Path path;
    bool first = true;
    for (const Vec& p : points) {
        if (first)
            path.moveTo(p.x, p.y);
        else
            path.lineTo(p.x, p.y);
        first = false;
    }
    return path.close();
}

Stroke limb(double width, std::uint32_t rgb)
{
    Stroke stroke = Stroke::solid(width, rgb);
    stroke.cap = platform::LineCap::round;
    return stroke;
}

// A paint lit from the floodlights on the side `n` points to.
Paint litAcross(Vec at, Vec n, double half, std::uint32_t shade, std::uint32_t mid, std::uint32_t lit)
{
    // `n` has to be a unit vector, as `half` alone sets the gradient's reach to either side of
    // `at`.
    const Vec a = at - n * half;
    const Vec b = at + n * half;
    return Paint::linear(
        a.x, a.y, b.x, b.y, { GradientStop { 0, shade }, GradientStop { 0.55, mid }, GradientStop { 1, lit } });
}

// Paints the thigh, the shin guard, the knee roll, the straps and the boot in that order, later
// parts lying over earlier ones. `front` selects the far leg's joints and tones.
void drawLeg(platform::Graphics& g, const Skeleton& s, bool front, const BatsmanPose& pose)
{
    const Vec hip = front ? s.hipFront : s.hipBack;
    const Vec knee = front ? s.kneeFront : s.kneeBack;
    const Vec ankle = front ? s.ankleFront : s.ankleBack;
    const std::uint32_t trouser = front ? TROUSER_FAR : palette::KIT_SHADE;
    const std::uint32_t pad = front ? PAD_FAR : palette::KIT_WHITE;
    // The thigh tapers from the seat to the knee, lit on the floodlights' side.
    {
        const Vec along = (knee - hip).unit();
        const Vec side = along.perp();
        // Begins 6 above the hip joint, where the trousers' seat, painted afterwards by
        // `drawTorso`, covers the thigh's flat top.
        const Vec top = hip - along * 6;
        g.fill(polygon({ top + side * 11, top - side * 11, knee - side * 8, knee + side * 8 }),
            Paint::linear(top.x + side.x * 11, top.y + side.y * 11, top.x - side.x * 11, top.y - side.y * 11,
                { GradientStop { 0, 0x8E8B84 }, GradientStop { 0.45, trouser }, GradientStop { 1, trouser } }));
    }
    // The pad: a knee roll over the knee, then the shin guard narrowing to the instep, ribbed
    // down its length and held by two straps buckled at the side.
    const Vec along = (ankle - knee).unit();
    const Vec side = along.perp();
    const Vec rollTop = knee - along * 12;
    const Vec rollBottom = knee + along * 5;
    const Vec bottom = ankle + along * 3;
    // Shared by the shin guard and the knee roll. As both use the same gradient in the same place,
    // their tones line up where they meet.
    const Paint padPaint = Paint::linear(rollTop.x - side.x * 10, rollTop.y - side.y * 10, rollTop.x + side.x * 10,
        rollTop.y + side.y * 10,
        { GradientStop { 0, palette::KIT_SHADE }, GradientStop { 0.45, pad }, GradientStop { 1, pad } });
    Path shin;
    const Vec a1 = rollBottom + side * 9.2;
    const Vec a2 = bottom + side * 7;
    const Vec a3 = bottom - side * 7;
    const Vec a4 = rollBottom - side * 9.2;
    // A control point 5 past the lower edge; the curve itself bulges half as far, 2.5.
    const Vec instep = bottom + along * 5;
    shin.moveTo(a1.x, a1.y).lineTo(a2.x, a2.y).quadTo(instep.x, instep.y, a3.x, a3.y).lineTo(a4.x, a4.y).close();
    g.fill(shin, padPaint);
    // The ribs draw together as the guard narrows: the outer pair starts about 4.3 from the centre
    // line and ends about 3.4 from it.
    for (const double offset : { -4.5, 0.0, 4.5 }) {
        const Vec r0 = rollBottom + along * 2 + side * (offset * 0.95);
        const Vec r1 = bottom - along * 2 + side * (offset * 0.75);
        g.line(r0.x, r0.y, r1.x, r1.y, Stroke::solid(0.9, palette::KIT_SHADE, front ? 0.6 : 0.8));
    }
    Path roll;
    const Vec b1 = rollTop + side * 9.5;
    // Wider than the guard's 9.2 at the same height, so the roll stands out over it on both sides.
    const Vec b2 = rollBottom + side * 10.4;
    const Vec b3 = rollBottom - side * 10.4;
    const Vec b4 = rollTop - side * 9.5;
    const Vec crown = rollTop - along * 5;
    roll.moveTo(b1.x, b1.y)
        .lineTo(b2.x, b2.y)
        .lineTo(b3.x, b3.y)
        .lineTo(b4.x, b4.y)
        .quadTo(crown.x, crown.y, b1.x, b1.y);
    roll.close();
    g.fill(roll, padPaint);
    g.line(rollBottom.x - side.x * 9.5, rollBottom.y - side.y * 9.5, rollBottom.x + side.x * 9.5,
        rollBottom.y + side.y * 9.5, Stroke::solid(1.1, palette::KIT_SHADE, 0.9));
    const Vec kneeLine = knee - along * 3;
    g.line(kneeLine.x - side.x * 8.5, kneeLine.y - side.y * 8.5, kneeLine.x + side.x * 8.5, kneeLine.y + side.y * 8.5,
        Stroke::solid(0.8, palette::KIT_SHADE, 0.7));
    // `t` is the share of the way down the guard, and the strap shortens with it: half widths of
    // 8.36 at 0.32 and 7.44 at 0.78.
    for (double t : { 0.32, 0.78 }) {
        const Vec c = rollBottom + (bottom - rollBottom) * t;
        const double w = 9 - 2 * t;
        g.line(c.x - side.x * w, c.y - side.y * w, c.x + side.x * w, c.y + side.y * w,
            Stroke::solid(2.4, STRAP, front ? 0.75 : 0.95));
        const Vec buckle = c + side * (w - 1.5);
        g.fill(polygon({ buckle - along * 1.8 - side * 1.4, buckle - along * 1.8 + side * 1.4,
                   buckle + along * 1.8 + side * 1.4, buckle + along * 1.8 - side * 1.4 }),
            Paint::solid(palette::STEEL));
    }
    // The boot: a toe, a heel and the spikes' white sole.
    const bool kneeling = !front && pose.backKneeDown;
    // With the knee down the boot is shorter and closer to the ankle. Its ellipses stay level and
    // do not turn with the shin. `front` is tested first because a pose can put down just the back
    // knee.
    const double toeward = kneeling ? 4 : 9;
    const double length = kneeling ? 7 : 12;
    const double height = kneeling ? 5 : 6;
    g.fill(Path().ellipse(ankle.x + toeward, ankle.y + 5.6, length, height * 0.55), Paint::solid(0xE8E6DF));
    g.fill(Path().ellipse(ankle.x + toeward, ankle.y + 4.4, length, height * 0.85), Paint::solid(SHOE));
    g.fill(Path().ellipse(ankle.x + toeward - 3, ankle.y + 2.6, length * 0.45, 1.7), Paint::solid(0xFFFFFF, 0.2));
}

// Works outwards in layers: the seat, the shirt over it, then shading, folds, seam, waistband and
// rim light. A layer moved earlier would be hidden by the shirt's fill.
void drawTorso(platform::Graphics& g, const Skeleton& s, const BatsmanPose& pose)
{
    const Vec axis = torsoAxis(pose);
    const Vec hipAcross = axis.perp();
    const double waist = waistHalfWidth(pose);
    const Vec waistL = s.hip - hipAcross * waist;
    const Vec waistR = s.hip + hipAcross * waist;
    const double open = pose.chestOpen;
    // The trousers' seat under the shirt: two rounded halves with the seam between them.
    {
        const Vec down = axis * -1;
        const Vec low = s.hip + down * 25;
        Path seat;
        seat.moveTo(waistL.x - hipAcross.x * 2, waistL.y - hipAcross.y * 2)
            .quadTo(waistL.x + down.x * 26 - hipAcross.x * 3, waistL.y + down.y * 26 - hipAcross.y * 3, low.x, low.y)
            .quadTo(waistR.x + down.x * 26 + hipAcross.x * 3, waistR.y + down.y * 26 + hipAcross.y * 3,
                waistR.x + hipAcross.x * 2, waistR.y + hipAcross.y * 2)
            .close();
        g.fill(seat, litAcross(s.hip + down * 12, hipAcross, waist + 3, 0x8E8B84, palette::KIT_SHADE, 0xD8D5CC));
        const Vec seam = s.hip + down * 4 + hipAcross * (2 * (1 - open));
        g.line(seam.x, seam.y, low.x, low.y - 2, Stroke::solid(1, 0x8E8B84, 0.8));
    }
    // The shirt: broad across the shoulder blades, narrowing over the ribs to the tucked waist.
    const double half = shoulderHalfSpan(pose);
    const Vec ribs = s.hip + axis * 46;
    // The armpits lie 64 up the torso and a little inside the shoulders when the chest is open: a
    // half span of 26 puts them 24.9 out. At the standing pose's 12.4 they come out level with it.
    const Vec armpitL = s.hip + axis * 64 - hipAcross * (half * 0.92 + 1);
    const Vec armpitR = s.hip + axis * 64 + hipAcross * (half * 0.92 + 1);
    Path body;
    // Runs along the waist from left to right, up the near side, over both shoulders past the neck
    // and down the far side. The first point of a `quadTo` just pulls the curve, so the rib points
    // lie outside the finished outline.
    body.moveTo(waistL.x, waistL.y)
        .lineTo(waistR.x, waistR.y)
        .quadTo(ribs.x + hipAcross.x * (waist + 5), ribs.y + hipAcross.y * (waist + 5), armpitR.x, armpitR.y)
        .quadTo(s.shoulderBack.x + hipAcross.x * 3 + axis.x, s.shoulderBack.y + hipAcross.y * 3 + axis.y,
            s.shoulderBack.x + axis.x * 5 - hipAcross.x * 2, s.shoulderBack.y + axis.y * 5 - hipAcross.y * 2)
        .quadTo(s.neck.x + axis.x * 3, s.neck.y + axis.y * 3, s.shoulderFront.x + axis.x * 5 + hipAcross.x * 2,
            s.shoulderFront.y + axis.y * 5 + hipAcross.y * 2)
        .quadTo(s.shoulderFront.x - hipAcross.x * 3 + axis.x, s.shoulderFront.y - hipAcross.y * 3 + axis.y, armpitL.x,
            armpitL.y)
        .quadTo(ribs.x - hipAcross.x * (waist + 5), ribs.y - hipAcross.y * (waist + 5), waistL.x, waistL.y)
        .close();
    g.fill(body,
        Paint::linear(s.neck.x, s.neck.y, s.hip.x, s.hip.y,
            { GradientStop { 0, palette::KIT_WHITE }, GradientStop { 0.7, palette::KIT_WHITE },
                GradientStop { 1, palette::KIT_SHADE } }));
    // The side turned from the floodlights.
    const double shade = 0.3 + 0.15 * (1 - open);
    // The shadow fades to nothing 0.7 of a half waist in from the left edge. Its strength runs
    // from 0.3 with the chest open to 0.45 side-on, 0.42 in the standing pose.
    g.fill(polygon({ waistL, waistL + hipAcross * (waist * 0.7),
               s.shoulderFront + (s.shoulderBack - s.shoulderFront) * 0.35, s.shoulderFront, armpitL }),
        Paint::linear(waistL.x, waistL.y, waistL.x + hipAcross.x * waist * 0.7, waistL.y + hipAcross.y * waist * 0.7,
            { GradientStop { 0, 0x6F7380, shade }, GradientStop { 1, 0x6F7380, 0 } }));
    // Folds: pulled from the shoulder blades towards the waist, and gathered where it is tucked in.
    const Stroke fold = Stroke::solid(1.1, palette::KIT_SHADE, 0.85);
    // One fold per side, mirrored about the torso's axis by the sign.
    for (const double side : { -1.0, 1.0 }) {
        const Vec from = s.hip + axis * 66 + hipAcross * (side * half * 0.55);
        const Vec via = s.hip + axis * 40 + hipAcross * (side * (waist + 1));
        const Vec to = s.hip + axis * 18 + hipAcross * (side * waist * 0.45);
        g.stroke(Path().moveTo(from.x, from.y).quadTo(via.x, via.y, to.x, to.y), fold);
    }
    // `t` places a gather across the waist, -1 and 1 being its ends. The tops lean outwards by 1.5
    // times `t`, so the gathers fan out from the middle.
    for (const double t : { -0.6, -0.2, 0.25, 0.65 }) {
        const Vec at = s.hip + hipAcross * (t * waist);
        const Vec up = at + axis * 7 + hipAcross * (t * 1.5);
        g.line(at.x, at.y, up.x, up.y, Stroke::solid(0.8, palette::KIT_SHADE, 0.8));
    }
    // The seam down the back.
    const Vec seamTop = s.neck - axis * 18 + hipAcross * (3 * (1 - open));
    // Both ends shift to the right as the chest turns side-on and return to the middle when it is
    // fully open. At 0.2 the top shifts by 2.4 and the bottom by 3.2.
    const Vec seamBottom = s.hip + axis * 8 + hipAcross * (4 * (1 - open));
    g.line(seamTop.x, seamTop.y, seamBottom.x, seamBottom.y, Stroke::solid(1.2, palette::KIT_SHADE, 0.7));
    // Painted after the gathers, which start on this very line, so their lower ends disappear
    // under it.
    g.line(waistL.x, waistL.y, waistR.x, waistR.y, Stroke::solid(3, palette::KIT_SHADE));
    // Rim light from the floodlights behind the stands on the right.
    g.stroke(Path()
                 .moveTo(s.shoulderBack.x, s.shoulderBack.y + 3)
                 .quadTo(armpitR.x, armpitR.y, ribs.x + hipAcross.x * (waist + 3), ribs.y + hipAcross.y * (waist + 3))
                 .quadTo(waistR.x + axis.x * 12, waistR.y + axis.y * 12, waistR.x, waistR.y - 4),
        Stroke::solid(1.6, 0xFFFFFF, 0.7));
}

// The shirt's collar, turned down round the neck, over the neck itself.
void drawCollar(platform::Graphics& g, const Skeleton& s, const BatsmanPose& pose)
{
    const Vec axis = torsoAxis(pose);
    const Vec hipAcross = axis.perp();
    const Vec c0 = s.neck - hipAcross * 9.5 + axis * -2;
    const Vec c1 = s.neck + hipAcross * 9.5 + axis * -2;
    // A control point 7 above the neck's base with curve ends 2 below it: the collar's upper edge
    // peaks at 2.5 above.
    const Vec cTop = s.neck + axis * 7;
    const Vec cLow = s.neck + axis * -3;
    Path collar;
    collar.moveTo(c0.x, c0.y)
        .quadTo(cTop.x, cTop.y, c1.x, c1.y)
        .lineTo(c1.x - axis.x * 4, c1.y - axis.y * 4)
        .quadTo(cLow.x, cLow.y, c0.x - axis.x * 4, c0.y - axis.y * 4)
        .close();
    g.fillAndStroke(collar, Paint::solid(palette::KIT_WHITE), Stroke::solid(0.9, palette::KIT_SHADE));
}

// A bent limb as one outline: half widths at the root, the middle joint, a little past the
// joint (the muscle's swell) and the end. The sides meet at the joint along the mean of the two
// segments' normals, so the bend shows no seam and no disc.
Path limbOutline(Vec root, Vec middle, Vec end, double rootHalf, double middleHalf, double swellHalf, double endHalf)
{
    const Vec n1 = (middle - root).unit().perp();
    const Vec n2 = (end - middle).unit().perp();
    // The normals have unit length, so their sum points midway between them. If the limb folds
    // exactly back on itself they cancel, and `unit` falls back to (0, 1).
    const Vec nm = (n1 + n2).unit();
    const Vec swell = middle + (end - middle) * 0.3;
    Path path;
    const Vec r1 = root + n1 * rootHalf;
    const Vec m1 = middle + nm * middleHalf;
    const Vec s1 = swell + n2 * swellHalf;
    const Vec e1 = end + n2 * endHalf;
    const Vec e2 = end - n2 * endHalf;
    const Vec s2 = swell - n2 * swellHalf;
    const Vec m2 = middle - nm * middleHalf;
    const Vec r2 = root - n1 * rootHalf;
    // Goes down one side, round the end and back up the other. The swell points are curve
    // controls, so the limb swells towards them without reaching their full width. The end cap
    // rounds out by half of `endHalf`.
    path.moveTo(r1.x, r1.y)
        .lineTo(m1.x, m1.y)
        .quadTo(s1.x, s1.y, e1.x, e1.y)
        .quadTo(end.x + (end - middle).unit().x * endHalf, end.y + (end - middle).unit().y * endHalf, e2.x, e2.y)
        .quadTo(s2.x, s2.y, m2.x, m2.y)
        .lineTo(r2.x, r2.y)
        .quadTo(root.x - (middle - root).unit().x * rootHalf, root.y - (middle - root).unit().y * rootHalf, r1.x, r1.y)
        .close();
    return path;
}

// Paints the whole arm in skin first and the sleeve over its upper part, so no separate edge has
// to be fitted where the two meet. `front` means the far arm, in darker tones.
void drawArm(platform::Graphics& g, Vec shoulder, Vec elbow, Vec hand, bool front)
{
    // The far arm turns from the light.
    const std::uint32_t skinShade = front ? 0x6E4A30 : 0x8E5E3C;
    const std::uint32_t skin = front ? 0x9C6B47 : palette::SKIN;
    const std::uint32_t skinLit = front ? 0xB9855C : 0xE0A878;
    const std::uint32_t sleeveShade = front ? 0x8F8C84 : palette::KIT_SHADE;
    const std::uint32_t sleeve = front ? palette::KIT_SHADE : palette::KIT_WHITE;
    const Vec n2 = (hand - elbow).unit().perp();
    // The bare forearm, thick below the elbow and slim at the wrist.
    g.fill(limbOutline(shoulder, elbow, hand, 5.4, 4.7, 5.1, 3.1),
        litAcross(elbow + (hand - elbow) * 0.4, n2, 5, skinShade, skin, skinLit));
    // The shirt's sleeve, rolled to just above the elbow, with its folds.
    const Vec along = (elbow - shoulder).unit();
    const Vec n1 = along.perp();
    // The elbow lies 52 from the shoulder, so the cuff is about 40.6 down the arm and the sleeve's
    // edge 2 beyond it.
    const Vec cuff = shoulder + (elbow - shoulder) * 0.78;
    const Vec cuffOut = cuff + along * 2;
    // Rounded over the shoulder's cap.
    const Vec cap = shoulder - along * 6;
    // The sleeve's half widths, 7.2 at the shoulder and 6.2 at the cuff, exceed the arm's 5.4 and
    // 4.7 beneath it, which keeps skin from showing along its sides.
    const Vec c1 = shoulder + n1 * 7.2;
    const Vec c2 = cuffOut + n1 * 6.2;
    const Vec c3 = cuffOut - n1 * 6.2;
    const Vec c4 = shoulder - n1 * 7.2;
    g.fill(Path()
               .moveTo(c1.x, c1.y)
               .lineTo(c2.x, c2.y)
               .lineTo(c3.x, c3.y)
               .lineTo(c4.x, c4.y)
               .quadTo(cap.x - n1.x * 7, cap.y - n1.y * 7, cap.x, cap.y)
               .quadTo(cap.x + n1.x * 7, cap.y + n1.y * 7, c1.x, c1.y)
               .close(),
        litAcross(shoulder + (elbow - shoulder) * 0.4, n1, 7, sleeveShade, sleeve, sleeve));
    g.line(cuff.x + n1.x * 6, cuff.y + n1.y * 6, cuff.x - n1.x * 6, cuff.y - n1.y * 6,
        Stroke::solid(1.3, sleeveShade, 0.9));
    const Vec fold = shoulder + (elbow - shoulder) * 0.5;
    g.stroke(Path()
                 .moveTo(fold.x - n1.x * 5, fold.y - n1.y * 5)
                 .quadTo(fold.x + along.x * 3, fold.y + along.y * 3, fold.x + n1.x * 1.5, fold.y + n1.y * 1.5),
        Stroke::solid(0.9, sleeveShade, 0.8));
}

void drawHead(platform::Graphics& g, const Skeleton& s)
{
    const Vec h = s.head;
    // The helmet's shapes are multiples of this radius and scale with it. The neck's widths and
    // the line widths are fixed numbers and would need changing separately.
    const double r = BatsmanFigure::HELMET_RADIUS;
    // The neck: broad where it leaves the shoulders, slimmer under the helmet, shaded at the back.
    {
        const Vec base = s.neck + Vec { 0, 3 };
        // Ends inside the helmet's circle, which is filled later and hides the neck's upper edge.
        const Vec top = h + Vec { 0, r * 0.55 };
        // The neck is measured upwards, so here `side` points right, and the gradient darkens from
        // left to right.
        const Vec side = (top - base).unit().perp();
        g.fill(polygon({ base + side * 7.8, top + side * 5.8, top - side * 5.8, base - side * 7.8 }),
            Paint::linear(base.x - side.x * 7.8, base.y - side.y * 7.8, base.x + side.x * 7.8, base.y + side.y * 7.8,
                { GradientStop { 0, palette::SKIN }, GradientStop { 0.55, 0xA8744E }, GradientStop { 1, 0x7E5638 } }));
        // Short hair at the nape, under the helmet.
        const Vec nape = top + (base - top).unit() * 3;
        g.fill(
            polygon({ top + side * 5.8, nape + side * 5.4, nape - side * 5.4, top - side * 5.8 }), Paint::solid(HAIR));
    }
    // The gradient's centre is shifted up and to the left, which puts the shine there and gathers
    // the deepest tone at the lower right.
    g.fill(Path().circle(h.x, h.y, r),
        Paint::radial(h.x - r * 0.35, h.y - r * 0.45, r * 1.4,
            { GradientStop { 0, HELMET_SHINE }, GradientStop { 0.45, palette::HELMET },
                GradientStop { 1, HELMET_DEEP } }));
    // The neck guard hanging from the back of the helmet over the nape, and the edge of the
    // grille, turned a little towards the off side.
    g.fill(Path()
               .moveTo(h.x - r * 0.8, h.y + r * 0.5)
               .quadTo(h.x - r * 0.55, h.y + r * 1.55, h.x + r * 0.05, h.y + r * 1.6)
               .quadTo(h.x + r * 0.6, h.y + r * 1.5, h.x + r * 0.8, h.y + r * 0.5)
               .quadTo(h.x, h.y + r * 0.9, h.x - r * 0.8, h.y + r * 0.5)
               .close(),
        Paint::linear(
            h.x, h.y + r * 0.5, h.x, h.y + r * 1.6, { GradientStop { 0, HELMET_DEEP }, GradientStop { 1, 0x1A2B5C } }));
    g.stroke(Path().moveTo(h.x - r * 0.5, h.y + r * 1.2).quadTo(h.x, h.y + r * 1.42, h.x + r * 0.5, h.y + r * 1.2),
        Stroke::solid(0.9, HELMET_SHINE, 0.6));
    g.stroke(Path()
                 .moveTo(h.x + r * 0.75, h.y - r * 0.1)
                 .quadTo(h.x + r * 1.15, h.y + r * 0.5, h.x + r * 0.55, h.y + r * 1.0),
        Stroke::solid(2.2, palette::STEEL));
    g.stroke(Path().moveTo(h.x - r * 0.95, h.y - r * 0.05).quadTo(h.x, h.y - r * 0.3, h.x + r * 0.95, h.y - r * 0.05),
        Stroke::solid(1.6, palette::KIT_WHITE, 0.55));
    g.fill(Path().ellipse(h.x - r * 0.35, h.y - r * 0.55, r * 0.35, r * 0.2), Paint::solid(0xFFFFFF, 0.35));
}

void drawBat(platform::Graphics& g, const Skeleton& s, const BatsmanPose& pose)
{
    // The round caps carry the handle 2.25 past both ends, and the lower end runs in under the
    // blade painted next.
    g.line(pose.grip.x, pose.grip.y, s.bladeStart.x, s.bladeStart.y, limb(4.5, palette::BAT_GRIP));
    // Takes the outline from the public query, so the blade on screen has the shape other code is
    // given. The list has 11 points, so `front` is valid.
    const std::vector<Point2> outline = BatsmanFigure::bladeOutline(pose);
    Path blade;
    blade.moveTo(outline.front().x, outline.front().y);
    for (std::size_t i = 1; i < outline.size(); ++i)
        blade.lineTo(outline[i].x, outline[i].y);
    blade.close();
    const Vec side = s.batDir.perp();
    const double half = BatsmanFigure::bladeHalfWidth(pose);
    // The gradient runs across the blade at the place where it reaches full width, from the dark
    // edge to the light one.
    const Vec full = s.bladeStart + s.batDir * (8 * s.batLength);
    g.fillAndStroke(blade,
        Paint::linear(full.x - side.x * half, full.y - side.y * half, full.x + side.x * half, full.y + side.y * half,
            { GradientStop { 0, WILLOW_EDGE }, GradientStop { 0.4, palette::BAT_WILLOW },
                GradientStop { 1, 0xF3E2B4 } }),
        Stroke::solid(0.9, WILLOW_EDGE));
    const Vec splice = s.bladeStart + s.batDir * (12 * s.batLength);
    g.line(s.bladeStart.x, s.bladeStart.y, splice.x, splice.y, Stroke::solid(1.2, WILLOW_EDGE, 0.8));
}

// A padded batting glove round the handle: the back of the hand with its finger rolls across
// the grip, a thumb guard and a cuff towards the wrist.
void drawGlove(platform::Graphics& g, Vec at, Vec batDir, Vec wrist)
{
    const Vec across = batDir.perp();
    // `wrist` supplies a direction and nothing else. `draw` passes the elbow for it, so the cuff
    // points along the forearm at a fixed distance from the glove.
    const Vec toWrist = (wrist - at).unit();
    const Vec cuff = at + toWrist * 6.5;
    g.fill(polygon({ cuff + toWrist.perp() * 4.4, cuff - toWrist.perp() * 4.4, at - toWrist.perp() * 5.2,
               at + toWrist.perp() * 5.2 }),
        Paint::solid(GLOVE));
    g.line(cuff.x + toWrist.perp().x * 4.2, cuff.y + toWrist.perp().y * 4.2, cuff.x - toWrist.perp().x * 4.2,
        cuff.y - toWrist.perp().y * 4.2, Stroke::solid(1.8, GLOVE_PAD, 0.9));
    Path hand;
    hand.moveTo(at.x + batDir.x * 6.5, at.y + batDir.y * 6.5);
    // Sixteen steps of 22.5 degrees round an ellipse, 6.5 along the bat and 7.4 across it. Step 16
    // comes back to the point the path began at.
    for (int i = 1; i <= 16; ++i) {
        const double a = 2 * PI * i / 16;
        const Vec p = at + batDir * (6.5 * std::cos(a)) + across * (7.4 * std::sin(a));
        hand.lineTo(p.x, p.y);
    }
    hand.close();
    g.fill(hand,
        Paint::radial(at.x - 2, at.y - 3, 10,
            { GradientStop { 0, 0xFFFFFF }, GradientStop { 0.6, GLOVE }, GradientStop { 1, palette::KIT_SHADE } }));
    // The finger rolls, each a padded sausage across the back of the hand.
    for (const double t : { -3.6, -1.2, 1.2, 3.6 }) {
        // At 3.6 along the bat the glove is still about 6.2 wide to each side, so lines of 5.6
        // stay within its outline.
        const Vec c = at + batDir * t;
        g.line(c.x - across.x * 5.6, c.y - across.y * 5.6, c.x + across.x * 5.6, c.y + across.y * 5.6,
            Stroke::solid(0.8, palette::KIT_SHADE, 0.9));
    }
    g.line(at.x + across.x * 3 - batDir.x * 5, at.y + across.y * 3 - batDir.y * 5, at.x + across.x * 6.5,
        at.y + across.y * 6.5, Stroke::solid(2.2, GLOVE_PAD, 0.85));
}

} // namespace

// Adds to whatever `graphics` already holds. BatsmanClip::poseFrame clears it before calling;
// without that, successive poses would pile up.
void BatsmanFigure::draw(platform::Graphics& graphics, const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    // The far leg and arm go first so that the torso covers where they join it. The collar follows
    // the head because `drawHead` also paints the neck, the near arm lies over the shirt, and the
    // gloves come last to close over the handle.
    drawLeg(graphics, s, true, pose);
    drawLeg(graphics, s, false, pose);
    drawArm(graphics, s.shoulderFront, s.elbowFront, s.handFront, true);
    drawTorso(graphics, s, pose);
    drawHead(graphics, s);
    drawCollar(graphics, s, pose);
    drawArm(graphics, s.shoulderBack, s.elbowBack, s.handBack, false);
    drawBat(graphics, s, pose);
    drawGlove(graphics, s.gloveTop, s.batDir, s.elbowFront);
    drawGlove(graphics, s.gloveBottom, s.batDir, s.elbowBack);
}

// Depends on the hip and the lean but not on `headOffset`, which lets BatsmanClip::standing call
// it to work that offset out. There the neck is at about (1, -204) and the head belongs at (10.75,
// -235.75), so the offset becomes about (9.7, -31.8).
Point2 BatsmanFigure::neckBase(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    return { s.neck.x, s.neck.y };
}

// The neck's base plus `headOffset`; for the standing pose this leads back to the head anchor in
// the batsman's own space.
Point2 BatsmanFigure::headCentre(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    return { s.head.x, s.head.y };
}

double BatsmanFigure::bladeHalfWidth(const BatsmanPose& pose)
{
    // A `batFace` of 0 shows the blade edge-on at 0.35 of its width and 1 shows it full; 0.6 gives
    // 0.74. Foreshortening by `batLength` has no effect on the width.
    return BLADE_HALF_WIDTH * (0.35 + 0.65 * pose.batFace);
}

// The points run down one side, round the toe and up the other. The last does not repeat the
// first, so whoever draws the outline has to close it.
std::vector<Point2> BatsmanFigure::bladeOutline(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    const Vec d = s.batDir;
    const Vec side = d.perp();
    const double half = bladeHalfWidth(pose);
    // Narrow at the shoulders where the handle joins, full width from just below them, and a
    // rounded toe.
    const Vec shoulder = s.bladeStart - d * (2 * s.batLength);
    const Vec full = s.bladeStart + d * (8 * s.batLength);
    // A control point 2 past the toe, which makes the rounded end stick out by 1 at full length.
    const Vec toeRound = s.toe + d * (2 * s.batLength);
    std::vector<Point2> outline;
    auto add = [&outline](Vec p) { outline.push_back({ p.x, p.y }); };
    add(shoulder + side * 1.5);
    add(full + side * half);
    add(s.toe + side * half);
    constexpr int TOE_STEPS = 6;
    const Vec from = s.toe + side * half;
    const Vec to = s.toe - side * half;
    // Leaves out the curve's two ends, as they are added before and after the loop; including them
    // would double those points. The five points between come from the quadratic curve's formula:
    // at 1/6 the weights are 25/36, 10/36 and 1/36.
    for (int i = 1; i < TOE_STEPS; ++i) {
        const double t = static_cast<double>(i) / TOE_STEPS;
        add(from * ((1 - t) * (1 - t)) + toeRound * (2 * t * (1 - t)) + to * (t * t));
    }
    add(to);
    add(full - side * half);
    add(shoulder - side * 1.5);
    return outline;
}

Point2 BatsmanFigure::sweetSpot(const BatsmanPose& pose)
{
    // Measured from the grip along the bat and shortened with it, so at a `batLength` of 0.85 the
    // spot lies at 0.85 of its full distance.
    const Vec p = Vec(pose.grip) + fromDegrees(pose.batAngle) * (SWEET_SPOT_DISTANCE * pose.batLength);
    return { p.x, p.y };
}

Point2 BatsmanFigure::gripFor(const BatsmanPose& pose, Point2 point)
{
    // The inverse of `sweetSpot`: it steps back from the point by the same vector and ignores the
    // pose's present grip. `batAngle` and `batLength` must already have their final values, as
    // changing either afterwards moves the bat off the point.
    const Vec p = Vec(point) - fromDegrees(pose.batAngle) * (SWEET_SPOT_DISTANCE * pose.batLength);
    return { p.x, p.y };
}

double BatsmanFigure::reachShortfall(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    // Zero when both gloves are in reach, else the larger of the two gaps. A glove 110 from its
    // shoulder, against a reach of 102, gives 8.
    return std::max((s.gloveTop - s.handFront).length(), (s.gloveBottom - s.handBack).length());
}

} // namespace zorvath::art
