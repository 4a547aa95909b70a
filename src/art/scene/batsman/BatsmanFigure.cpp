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
constexpr double TORSO_LENGTH = 86;
constexpr double THIGH = 64;
constexpr double SHIN = 66;
constexpr double UPPER_ARM = 52;
constexpr double FOREARM = 50;
constexpr double HANDLE = 30;
constexpr double BLADE = 80;

constexpr std::uint32_t TROUSER_FAR = 0xC9C6BC;
constexpr std::uint32_t PAD_FAR = 0xD8D6CE;
constexpr std::uint32_t STRAP = 0x5A5F6B;
constexpr std::uint32_t SHOE = 0x1B1D24;
constexpr std::uint32_t HELMET_DEEP = 0x0E1B3F;
constexpr std::uint32_t HELMET_SHINE = 0x5F82D6;
constexpr std::uint32_t WILLOW_EDGE = 0xA8884E;
constexpr std::uint32_t GLOVE = 0xF7F5EF;
constexpr std::uint32_t GLOVE_PAD = 0x2A5DB8;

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
    [[nodiscard]] Vec perp() const { return { -y, x }; }
    [[nodiscard]] Vec unit() const
    {
        const double l = length();
        return l > 0 ? Vec { x / l, y / l } : Vec { 0, 1 };
    }
};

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
    return 9 + 17 * pose.chestOpen;
}

double waistHalfWidth(const BatsmanPose& pose)
{
    return 9 + 6 * pose.hipTurn;
}

// The middle joint of a two-bone limb reaching from `root` towards `target`.
Vec joint(Vec root, Vec target, double first, double second, double bend)
{
    const Vec span = target - root;
    const double d = std::clamp(span.length(), std::abs(first - second) + 0.01, first + second - 0.01);
    const double cosA = (first * first + d * d - second * second) / (2 * first * d);
    const double a = std::acos(std::clamp(cosA, -1.0, 1.0));
    const double dir = std::atan2(span.y, span.x);
    const double r = dir + bend * a;
    return root + Vec { std::cos(r), std::sin(r) } * first;
}

// Seen from behind, knees bend away into the scene: only a little of the bend shows sideways.
Vec knee(Vec hip, Vec ankle, double bend)
{
    const Vec middle = (hip + ankle) * 0.5;
    return middle + (joint(hip, ankle, THIGH, SHIN, bend) - middle) * 0.3;
}

// Where the limb ends: the target when it is in reach, else as far towards it as it goes.
Vec reach(Vec root, Vec target, double length)
{
    const Vec span = target - root;
    return span.length() <= length ? target : root + span.unit() * length;
}

struct Skeleton {
    Vec hip, neck, head, shoulderFront, shoulderBack;
    Vec hipFront, hipBack, kneeFront, kneeBack, ankleFront, ankleBack;
    Vec elbowFront, elbowBack, handFront, handBack;
    Vec batDir, gloveTop, gloveBottom, bladeStart, toe;
    double batLength { 1 };
};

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
    const Vec shoulderLine = s.neck - axis * 7;
    s.shoulderFront = shoulderLine - across * halfSpan;
    s.shoulderBack = shoulderLine + across * halfSpan;
    const Vec hipAcross = axis.perp();
    const double hipHalf = 5 + 4 * pose.hipTurn;
    s.hipFront = s.hip - hipAcross * hipHalf;
    s.hipBack = s.hip + hipAcross * hipHalf;
    s.ankleFront = Vec(pose.frontFoot) + Vec { 0, -7 };
    s.ankleBack = Vec(pose.backFoot) + Vec { 0, -7 };
    s.kneeFront = knee(s.hipFront, s.ankleFront, 1);
    s.kneeBack = pose.backKneeDown ? Vec(pose.backFoot) : knee(s.hipBack, s.ankleBack, -1);
    if (pose.backKneeDown)
        s.ankleBack = s.kneeBack + Vec { 10, 6 };
    s.batLength = pose.batLength;
    s.batDir = fromDegrees(pose.batAngle);
    s.gloveTop = Vec(pose.grip) + s.batDir * (5 * pose.batLength);
    s.gloveBottom = Vec(pose.grip) + s.batDir * (18 * pose.batLength);
    s.bladeStart = Vec(pose.grip) + s.batDir * (HANDLE * pose.batLength);
    s.toe = s.bladeStart + s.batDir * (BLADE * pose.batLength);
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
        const Vec top = hip - along * 6;
        g.fill(polygon({ top + side * 11, top - side * 11, knee - side * 8, knee + side * 8 }),
            Paint::linear(top.x + side.x * 11, top.y + side.y * 11, top.x - side.x * 11, top.y - side.y * 11,
                { GradientStop { 0, 0x8E8B84 }, GradientStop { 0.45, trouser }, GradientStop { 1, trouser } }));
    }
    // The pad: broad at the knee roll, narrowing to the ankle.
    const Vec along = (ankle - knee).unit();
    const Vec side = along.perp();
    const Vec top = knee - along * 10;
    const Vec bottom = ankle + along * 2;
    g.fill(polygon({ top + side * 10, top - side * 10, bottom - side * 7.5, bottom + side * 7.5 }),
        Paint::linear(top.x - side.x * 10, top.y - side.y * 10, top.x + side.x * 10, top.y + side.y * 10,
            { GradientStop { 0, palette::KIT_SHADE }, GradientStop { 0.45, pad }, GradientStop { 1, pad } }));
    g.fillCircle(knee.x, knee.y - 2, 9, pad);
    for (double t : { 0.25, 0.55, 0.85 }) {
        const Vec c = knee + (ankle - knee) * t;
        const double w = 9 - 2 * t;
        g.line(c.x - side.x * w, c.y - side.y * w, c.x + side.x * w, c.y + side.y * w,
            Stroke::solid(2.4, STRAP, front ? 0.7 : 0.9));
    }
    const bool kneeling = !front && pose.backKneeDown;
    const double toeward = kneeling ? 4 : 9;
    g.fill(Path().ellipse(ankle.x + toeward, ankle.y + 5, kneeling ? 7 : 12, kneeling ? 5 : 6), Paint::solid(SHOE));
    g.fill(Path().ellipse(ankle.x + toeward - 3, ankle.y + 3, kneeling ? 3 : 6, 2), Paint::solid(0xFFFFFF, 0.18));
}

void drawTorso(platform::Graphics& g, const Skeleton& s, const BatsmanPose& pose)
{
    const Vec axis = torsoAxis(pose);
    const Vec hipAcross = axis.perp();
    const double waist = waistHalfWidth(pose);
    const Vec waistL = s.hip - hipAcross * waist;
    const Vec waistR = s.hip + hipAcross * waist;
    // Trousers' seat under the shirt.
    g.fill(Path().ellipse(s.hip.x, s.hip.y + 10, waist + 3, 18), Paint::solid(palette::KIT_SHADE));
    Path body;
    body.moveTo(waistL.x, waistL.y)
        .lineTo(waistR.x, waistR.y)
        .quadTo(waistR.x + axis.x * 44 + hipAcross.x * 3, waistR.y + axis.y * 44 + hipAcross.y * 3, s.shoulderBack.x,
            s.shoulderBack.y)
        .quadTo(s.neck.x, s.neck.y - 6, s.shoulderFront.x, s.shoulderFront.y)
        .quadTo(waistL.x + axis.x * 44 - hipAcross.x * 3, waistL.y + axis.y * 44 - hipAcross.y * 3, waistL.x, waistL.y)
        .close();
    g.fill(body,
        Paint::linear(s.neck.x, s.neck.y, s.hip.x, s.hip.y,
            { GradientStop { 0, palette::KIT_WHITE }, GradientStop { 0.7, palette::KIT_WHITE },
                GradientStop { 1, palette::KIT_SHADE } }));
    // The side turned from the floodlights, and the seam down the back.
    const double open = pose.chestOpen;
    const double shade = 0.3 + 0.15 * (1 - open);
    g.fill(polygon({ waistL, waistL + hipAcross * (waist * 0.7),
               s.shoulderFront + (s.shoulderBack - s.shoulderFront) * 0.35, s.shoulderFront }),
        Paint::linear(waistL.x, waistL.y, waistL.x + hipAcross.x * waist * 0.7, waistL.y + hipAcross.y * waist * 0.7,
            { GradientStop { 0, 0x6F7380, shade }, GradientStop { 1, 0x6F7380, 0 } }));
    const Vec seamTop = s.neck - axis * 4 + hipAcross * (3 * (1 - open));
    const Vec seamBottom = s.hip + axis * 8 + hipAcross * (4 * (1 - open));
    g.line(seamTop.x, seamTop.y, seamBottom.x, seamBottom.y, Stroke::solid(1.6, palette::KIT_SHADE, 0.8));
    g.line(waistL.x, waistL.y, waistR.x, waistR.y, Stroke::solid(3, palette::KIT_SHADE));
    // Rim light from the floodlights behind the stands on the right, and the collar.
    g.stroke(Path()
                 .moveTo(s.shoulderBack.x, s.shoulderBack.y + 3)
                 .quadTo(waistR.x + axis.x * 44 + hipAcross.x * 2, waistR.y + axis.y * 44 + hipAcross.y * 2, waistR.x,
                     waistR.y - 4),
        Stroke::solid(1.6, 0xFFFFFF, 0.7));
    g.stroke(Path()
                 .moveTo(s.neck.x - hipAcross.x * 6, s.neck.y - hipAcross.y * 6 + 3)
                 .quadTo(s.neck.x + axis.x * -5, s.neck.y + axis.y * -5, s.neck.x + hipAcross.x * 6,
                     s.neck.y + hipAcross.y * 6 + 3),
        Stroke::solid(2.2, palette::KIT_SHADE));
}

// A limb segment narrowing from `from` to `to`, with round ends.
void taper(platform::Graphics& g, Vec from, Vec to, double fromHalf, double toHalf, std::uint32_t rgb)
{
    const Vec side = (to - from).unit().perp();
    g.fill(polygon({ from + side * fromHalf, to + side * toHalf, to - side * toHalf, from - side * fromHalf }),
        Paint::solid(rgb));
    g.fillCircle(from.x, from.y, fromHalf, rgb);
    g.fillCircle(to.x, to.y, toHalf, rgb);
}

void drawArm(platform::Graphics& g, Vec shoulder, Vec elbow, Vec hand, bool front)
{
    const std::uint32_t sleeve = front ? palette::KIT_SHADE : palette::KIT_WHITE;
    const std::uint32_t skin = front ? 0xA8744E : palette::SKIN;
    // Short sleeve over the upper arm, then the bare forearm thinning to the wrist.
    const Vec cuff = shoulder + (elbow - shoulder) * 0.7;
    taper(g, cuff, elbow, 5.2, 4.6, skin);
    taper(g, elbow, hand, 4.6, 3.2, skin);
    taper(g, shoulder, cuff, 7, 5.6, sleeve);
}

void drawHead(platform::Graphics& g, const Skeleton& s)
{
    const Vec h = s.head;
    const double r = BatsmanFigure::HELMET_RADIUS;
    // The neck: broad where it leaves the shoulders, slimmer under the helmet, shaded at the back.
    {
        const Vec base = s.neck + Vec { 0, 3 };
        const Vec top = h + Vec { 0, r * 0.55 };
        const Vec side = (top - base).unit().perp();
        g.fill(polygon({ base + side * 6.5, top + side * 4.2, top - side * 4.2, base - side * 6.5 }),
            Paint::linear(base.x - side.x * 6.5, base.y - side.y * 6.5, base.x + side.x * 6.5, base.y + side.y * 6.5,
                { GradientStop { 0, palette::SKIN }, GradientStop { 0.55, 0xA8744E }, GradientStop { 1, 0x7E5638 } }));
    }
    g.fill(Path().circle(h.x, h.y, r),
        Paint::radial(h.x - r * 0.35, h.y - r * 0.45, r * 1.4,
            { GradientStop { 0, HELMET_SHINE }, GradientStop { 0.45, palette::HELMET },
                GradientStop { 1, HELMET_DEEP } }));
    // Neck guard and the edge of the grille, turned a little towards the off side.
    g.fill(Path()
               .moveTo(h.x - r * 0.85, h.y + r * 0.45)
               .quadTo(h.x, h.y + r * 1.35, h.x + r * 0.85, h.y + r * 0.45)
               .quadTo(h.x, h.y + r * 0.85, h.x - r * 0.85, h.y + r * 0.45)
               .close(),
        Paint::solid(HELMET_DEEP));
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
    g.line(pose.grip.x, pose.grip.y, s.bladeStart.x, s.bladeStart.y, limb(4.5, palette::BAT_GRIP));
    const std::vector<Point2> outline = BatsmanFigure::bladeOutline(pose);
    Path blade;
    blade.moveTo(outline.front().x, outline.front().y);
    for (std::size_t i = 1; i < outline.size(); ++i)
        blade.lineTo(outline[i].x, outline[i].y);
    blade.close();
    const Vec side = s.batDir.perp();
    const double half = BatsmanFigure::bladeHalfWidth(pose);
    const Vec full = s.bladeStart + s.batDir * (8 * s.batLength);
    g.fillAndStroke(blade,
        Paint::linear(full.x - side.x * half, full.y - side.y * half, full.x + side.x * half, full.y + side.y * half,
            { GradientStop { 0, WILLOW_EDGE }, GradientStop { 0.4, palette::BAT_WILLOW },
                GradientStop { 1, 0xF3E2B4 } }),
        Stroke::solid(0.9, WILLOW_EDGE));
    const Vec splice = s.bladeStart + s.batDir * (12 * s.batLength);
    g.line(s.bladeStart.x, s.bladeStart.y, splice.x, splice.y, Stroke::solid(1.2, WILLOW_EDGE, 0.8));
}

void drawGlove(platform::Graphics& g, Vec at)
{
    g.fill(Path().circle(at.x, at.y, 7.5),
        Paint::radial(at.x - 2, at.y - 3, 9,
            { GradientStop { 0, GLOVE }, GradientStop { 0.7, GLOVE }, GradientStop { 1, palette::KIT_SHADE } }));
    g.line(at.x - 4, at.y + 1, at.x + 4, at.y + 1, Stroke::solid(2, GLOVE_PAD, 0.8));
}

} // namespace

void BatsmanFigure::draw(platform::Graphics& graphics, const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    drawLeg(graphics, s, true, pose);
    drawLeg(graphics, s, false, pose);
    drawArm(graphics, s.shoulderFront, s.elbowFront, s.handFront, true);
    drawTorso(graphics, s, pose);
    drawHead(graphics, s);
    drawArm(graphics, s.shoulderBack, s.elbowBack, s.handBack, false);
    drawBat(graphics, s, pose);
    drawGlove(graphics, s.gloveTop);
    drawGlove(graphics, s.gloveBottom);
}

Point2 BatsmanFigure::neckBase(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    return { s.neck.x, s.neck.y };
}

Point2 BatsmanFigure::headCentre(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    return { s.head.x, s.head.y };
}

double BatsmanFigure::bladeHalfWidth(const BatsmanPose& pose)
{
    return BLADE_HALF_WIDTH * (0.35 + 0.65 * pose.batFace);
}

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
    const Vec toeRound = s.toe + d * (2 * s.batLength);
    std::vector<Point2> outline;
    auto add = [&outline](Vec p) { outline.push_back({ p.x, p.y }); };
    add(shoulder + side * 1.5);
    add(full + side * half);
    add(s.toe + side * half);
    constexpr int TOE_STEPS = 6;
    const Vec from = s.toe + side * half;
    const Vec to = s.toe - side * half;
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
    const Vec p = Vec(pose.grip) + fromDegrees(pose.batAngle) * (SWEET_SPOT_DISTANCE * pose.batLength);
    return { p.x, p.y };
}

Point2 BatsmanFigure::gripFor(const BatsmanPose& pose, Point2 point)
{
    const Vec p = Vec(point) - fromDegrees(pose.batAngle) * (SWEET_SPOT_DISTANCE * pose.batLength);
    return { p.x, p.y };
}

double BatsmanFigure::reachShortfall(const BatsmanPose& pose)
{
    const Skeleton s = build(pose);
    return std::max((s.gloveTop - s.handFront).length(), (s.gloveBottom - s.handBack).length());
}

} // namespace zorvath::art
