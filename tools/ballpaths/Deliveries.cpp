#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace ballpaths {

namespace art = zorvath::art;

namespace {

constexpr double PI = 3.14159265358979323846;

// Where the ball reaches the stumps, in steps after the release, by pace digit.
constexpr double STUMPS_STEP[] { 0, 1.3640873 * 33.6, 1.0962302 * 33.6, 29 };

struct Delivery {
    int id { 0 };
    int pace { 0 };
    int length { 0 };
    int line { 0 };
    int swing { 0 };
    int last { 0 };
    int bounce { -1 };
    Vec release;
    Vec releaseShadow;
    Vec pitch;
    double bounceWidth { 0 };
    double bounceHeight { 0 };
    double endWidth { 40 };
    double growthPower { 1 };
};

Vec pitchPoint(int id)
{
    for (const PitchRow& row : PITCH_POINTS) {
        if (row.id == id) {
            return { units(row.x), units(row.y) };
        }
    }
    throw std::runtime_error("no pitch point for delivery " + std::to_string(id));
}

// The release is the machine's outlet; the recorded shadows of the faster short balls and of
// 1231 sit a touch off the outlet's shadow.
Vec releaseShadow(const Delivery& d)
{
    if (d.pace == 3 && d.length >= 2) {
        return { 8.5, -45.95 };
    }
    if (d.id == 1231) {
        return { 9, -45.9 };
    }
    return pathPoint(art::OUTLET_SHADOW);
}

void sizeAtBounce(Delivery& d)
{
    if (d.pace == 3) {
        d.bounceWidth = d.length == 1 ? 7.9 : 5.45;
        d.bounceHeight = d.length == 1 ? 7.95 : 5.45;
    } else if (d.pace == 2 || d.length == 1) {
        d.bounceWidth = 8;
        d.bounceHeight = 8;
    } else {
        d.bounceWidth = 6;
        d.bounceHeight = 6.05;
    }
}

// Steepest ease-in of the approach that keeps the growth per frame within 0.3 up to the pitch.
double growthPower(const Delivery& d)
{
    const double b = d.bounce;
    for (double power = 1.6; power > 1.0; power -= 0.05) {
        if ((d.bounceWidth - 3) * (1 - std::pow((b - 1) / b, power)) <= 0.29) {
            return power;
        }
    }
    return 1.0;
}

// The ball grows as it comes on: gently in flight, then in perspective once it has pitched.
double widthAt(const Delivery& d, double k)
{
    if (d.bounce < 0) {
        return 1 / (1.0 / 3 - (1.0 / 3 - 1 / d.endWidth) * k / d.last);
    }
    if (k <= d.bounce) {
        return 3 + (d.bounceWidth - 3) * std::pow(k / d.bounce, d.growthPower);
    }
    const double u = (k - d.bounce) / (d.last - d.bounce);
    return 1 / (1 / d.bounceWidth - (1 / d.bounceWidth - 1 / d.endWidth) * u);
}

// Before the pitch: the shadow runs straight down the pitch (swinging balls bow sideways) and
// the ball flies above it on an arc that meets it at the pitch point.
void approach(const Delivery& d, double arc, std::vector<Frame>& frames)
{
    const double swing = (d.swing - 2) * 5.0;
    for (int k = 0; k <= d.bounce; ++k) {
        Frame& frame = frames[k];
        const double width = widthAt(d, k);
        const double progress = (width - 3) / (d.bounceWidth - 3);
        const Vec shadow = d.releaseShadow + (d.pitch - d.releaseShadow) * progress
            + Vec { swing * 4 * progress * (1 - progress), 0 };
        const double t = static_cast<double>(k) / d.bounce;
        const double height = 1 + arc * t - (1 + arc) * t * t;
        const Vec ball = shadow + (d.release - d.releaseShadow) * (width / 3 * height);
        const double ballHeight = k == 0 ? width : width + (d.bounceHeight - d.bounceWidth);
        placeBall(frame, k == 0 ? d.release : ball, k == 0 ? 3 : width, k == 0 ? 3 : ballHeight);
        placeShadow(frame, k == 0 ? d.releaseShadow : shadow, 0, 0);
    }
    placeBall(frames[d.bounce], d.pitch, d.bounceWidth, d.bounceHeight);
    placeShadow(frames[d.bounce], d.pitch, 0, 0);
}

bool approachHolds(const Delivery& d, const std::vector<Frame>& frames)
{
    if (d.pace != 1) {
        for (int k = 1; k <= d.bounce; ++k) {
            if (frames[k].ballY <= frames[k - 1].ballY) {
                return false;
            }
        }
        return true;
    }
    const auto top = std::min_element(frames.begin(), frames.begin() + d.bounce + 1,
        [](const Frame& a, const Frame& b) { return a.ballY < b.ballY; });
    const int topFrame = static_cast<int>(top - frames.begin());
    if (topFrame < 1 || topFrame > 12 || top->ballY < twentieths(-91.5) || top->ballY > twentieths(-87.75)) {
        return false;
    }
    for (int k = 1; k <= d.bounce; ++k) {
        const bool rising = k <= topFrame;
        if (rising ? frames[k].ballY > frames[k - 1].ballY : frames[k].ballY < frames[k - 1].ballY) {
            return false;
        }
    }
    return true;
}

// After the pitch: on towards the stumps (or past the off stump) and out at the bottom, the
// shadow falling behind as the ball climbs; a short ball rears up and leaves at the top.
void afterPitch(const Delivery& d, std::vector<Frame>& frames)
{
    const double endWidth = d.endWidth;
    if (d.length == 3) {
        const Vec end { d.pitch.x - 25, d.id == 3321 ? -221.75 : -262.75 };
        const Vec shadowEnd { d.pitch.x - 6, 240 };
        for (int k = d.bounce + 1; k <= d.last; ++k) {
            const double width = widthAt(d, k);
            const double progress = (width - d.bounceWidth) / (endWidth - d.bounceWidth);
            placeBall(frames[k], d.pitch + (end - d.pitch) * progress, width, width + 0.05);
            placeShadow(frames[k], d.pitch + (shadowEnd - d.pitch) * progress, 0, 0);
        }
        return;
    }
    const Vec target = pathPoint(art::STUMPS_HIT) + Vec { d.line == 3 ? art::OFF_LINE_OFFSET : 0, 0 };
    const double stumpsStep = STUMPS_STEP[d.pace];
    const double stumpsWidth = widthAt(d, stumpsStep);
    const Vec end { target.x + std::clamp((target.x - d.pitch.x) * 1.5, -60.0, 60.0), 190.0 + 10 * (d.swing - 1) };
    for (int k = d.bounce + 1; k <= d.last; ++k) {
        const double width = widthAt(d, k);
        const Vec ball = k <= stumpsStep
            ? d.pitch + (target - d.pitch) * ((width - d.bounceWidth) / (stumpsWidth - d.bounceWidth))
            : target + (end - target) * ((width - stumpsWidth) / (endWidth - stumpsWidth));
        const double climb = std::sqrt((width - d.bounceWidth) / (endWidth - d.bounceWidth));
        placeBall(frames[k], ball, width, width + 0.05);
        placeShadow(frames[k], ball + Vec { -2 * climb, 28 * climb }, 0, 0);
    }
}

// The baseball is never pitched: a full toss that climbs for a few frames and then dips into
// the batsman, its shadow running along the ground beneath it.
void fullToss(const Delivery& d, double loft, std::vector<Frame>& frames)
{
    const Vec target = pathPoint(art::STUMPS_HIT) + Vec { d.line == 3 ? art::OFF_LINE_OFFSET : 0, 0 };
    const Vec end { target.x + (target.x - d.release.x) * 0.5, 200 };
    const Vec shadowEnd { end.x * 0.8, 235 };
    for (int k = 0; k <= d.last; ++k) {
        const double width = k == 0 ? 3 : widthAt(d, k);
        const double progress = (width - 3) / (d.endWidth - 3);
        Vec ball = d.release + (end - d.release) * progress;
        ball.y -= loft * std::sin(PI * k / d.last);
        placeBall(frames[k], ball, width, k == 0 ? 3 : width + 0.05);
        placeShadow(frames[k], d.releaseShadow + (shadowEnd - d.releaseShadow) * progress, 0, 0);
    }
}

bool fullTossHolds(const Delivery& d, const std::vector<Frame>& frames)
{
    const int top = d.id == 3022 ? 7 : 8;
    for (int k = 1; k <= d.last; ++k) {
        const bool climbing = k <= top;
        if (climbing ? frames[k].ballY >= frames[k - 1].ballY : frames[k].ballY <= frames[k - 1].ballY) {
            return false;
        }
    }
    return true;
}

// Searches a shape parameter on a fixed grid: the first value whose frames satisfy the rule.
void search(double from, double to, double step, const std::function<void(double)>& make,
    const std::function<bool()>& holds, int id)
{
    const int count = static_cast<int>(std::lround((to - from) / step));
    for (int i = 0; i <= count; ++i) {
        make(from + step * i);
        if (holds()) {
            return;
        }
    }
    throw std::runtime_error("no flight satisfies the shape rules for delivery " + std::to_string(id));
}

} // namespace

Path makeDelivery(const DeliveryRow& row)
{
    Delivery d;
    d.id = row.id;
    d.pace = row.id / 1000;
    d.length = row.id / 100 % 10;
    d.line = row.id / 10 % 10;
    d.swing = row.id % 10;
    d.last = row.frames - 1;
    d.bounce = row.bounceFrame;
    d.release = pathPoint(row.id == 3022 ? art::BASEBALL_OUTLET : art::BALL_OUTLET);
    d.releaseShadow = releaseShadow(d);
    d.endWidth = row.id == 3022 ? 30 : row.id == 3121 ? 44.05 : 40;

    Path path;
    path.name = "C_" + std::to_string(row.id);
    path.kind = Kind::Delivery;
    path.fast = d.pace == 3;
    path.frames.resize(row.frames);
    for (int k = 0; k < row.frames; ++k) {
        path.frames[k].step = k;
    }

    if (d.bounce < 0) {
        search(
            0, 200, 0.05, [&](double loft) { fullToss(d, loft, path.frames); },
            [&] { return fullTossHolds(d, path.frames); }, d.id);
    } else {
        d.pitch = pitchPoint(row.id);
        sizeAtBounce(d);
        d.growthPower = growthPower(d);
        if (d.pace == 1) {
            search(
                0, 6, 0.01, [&](double arc) { approach(d, arc, path.frames); },
                [&] { return approachHolds(d, path.frames); }, d.id);
        } else {
            search(
                0, -1, -0.01, [&](double arc) { approach(d, arc, path.frames); },
                [&] { return approachHolds(d, path.frames); }, d.id);
        }
        afterPitch(d, path.frames);
        path.frames[d.bounce].event = Event::Bounce;
    }

    // The last frame's size is fixed; the shadow's size follows the ball's.
    Frame& last = path.frames.back();
    last.ballWidth = twentieths(d.endWidth);
    last.ballHeight = twentieths(d.endWidth + 0.1);
    for (int k = 0; k < row.frames; ++k) {
        Frame& frame = path.frames[k];
        const double width = units(frame.ballWidth);
        frame.shadowWidth = k == 0 ? twentieths(2) : twentieths(2 + (width - 3) * 18 / 41.05);
        frame.shadowHeight = (frame.shadowWidth + 1) / 2;
        if (row.shadowHidden.holds(k)) {
            frame.shadow = false;
        }
    }
    return path;
}

} // namespace ballpaths
