#include "Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace ballpaths {

namespace art = zorvath::art;

namespace {

constexpr double PI = 3.14159265358979323846;

enum class Result { Edge, Two, Three, Four, Six };

struct Stroke {
    std::string_view name;
    art::NativePoint contact;
    // Screen direction in which the stroke sends the ball, degrees clockwise from the right.
    double heading;
    // Where an edge runs on after the stumps.
    double edgeHeading;
    double ballWidth;
    double ballHeight;
};

const std::array<Stroke, 7> STROKES { {
    { "Cut", art::CUT_CONTACT, -15, 60, 10, 10 },
    { "Glance", art::GLANCE_CONTACT, 150, 115, 10, 10 },
    { "Hook", art::HOOK_CONTACT, -150, 120, 12, 12.05 },
    { "Offdrive", art::OFFDRIVE_CONTACT, -60, 65, 10, 10 },
    { "Pull", art::PULL_CONTACT, -170, 120, 10, 10 },
    { "Swab", art::SWAB_CONTACT, -120, 110, 10, 10 },
    { "Sweep", art::SWEEP_CONTACT, 170, 125, 10, 10 },
} };

// The shadow lies this far below the ball at the contact.
constexpr double CONTACT_LIFT = 12;

struct Shot {
    const ShotRow* row { nullptr };
    const Stroke* stroke { nullptr };
    Result result { Result::Two };
    int variant { 0 };
    int last { 0 }; // last frame of regular steps
    Vec contact;
    Vec ground;
    Vec heading;
    double ballWidth { 10 };
    double ballHeight { 10 };
    double shadowWidth { 10 };
    double shadowHeight { 5 };
    double depth { 0.5 }; // size factor at the end of the flight
};

Vec headingVector(double degrees)
{
    const double radians = degrees * PI / 180;
    return { std::cos(radians), std::sin(radians) };
}

Shot describe(const ShotRow& row)
{
    Shot shot;
    shot.row = &row;
    for (const Stroke& stroke : STROKES) {
        if (row.name.starts_with(stroke.name)) {
            shot.stroke = &stroke;
        }
    }
    if (shot.stroke == nullptr) {
        throw std::runtime_error("unknown stroke in " + std::string(row.name));
    }
    const std::string_view rest = row.name.substr(shot.stroke->name.size());
    constexpr std::array<std::pair<std::string_view, Result>, 5> RESULTS { {
        { "Edge", Result::Edge },
        { "Two", Result::Two },
        { "Three", Result::Three },
        { "Four", Result::Four },
        { "Six", Result::Six },
    } };
    for (const auto& [text, result] : RESULTS) {
        if (rest.starts_with(text)) {
            shot.result = result;
        }
    }
    shot.variant = rest.back() - '0';
    shot.last = row.endStep > row.frames - 1 ? row.frames - 2 : row.frames - 1;
    shot.contact = pathPoint(shot.stroke->contact);
    shot.ground = shot.contact + Vec { 0, CONTACT_LIFT };
    shot.heading = headingVector(shot.stroke->heading + (shot.variant - 1) * 12);
    shot.ballWidth = shot.stroke->ballWidth;
    shot.ballHeight = shot.stroke->ballHeight;
    // The pull's boundary shots meet the ball a little nearer the camera.
    if (shot.stroke->name == "Pull" && shot.result != Result::Edge && shot.result != Result::Two) {
        shot.ballWidth = 11;
        shot.ballHeight = 11.05;
    }
    if (shot.stroke->name == "Hook" && shot.result != Result::Edge) {
        shot.shadowWidth = 12;
        shot.shadowHeight = 6;
    }
    if (row.name == "PullFour1" || row.name == "PullFour2" || row.name == "PullSix1") {
        shot.shadowWidth = 9.5;
        shot.shadowHeight = 4.8;
    }
    constexpr double DEPTH[] { 1.5, 0.5, 0.4, 0.3, 0.2 };
    shot.depth = DEPTH[static_cast<int>(shot.result)];
    if (shot.stroke->name == "Glance" && shot.result != Result::Six && shot.result != Result::Edge) {
        shot.depth = 1.3; // fine leg: the ball runs past the camera
    }
    return shot;
}

// One moment of a flight: the ball, the point on the ground beneath it and the size factor.
struct Pose {
    Vec ball;
    Vec ground;
    double scale { 1 };
};

double perspective(double depth, double progress)
{
    return 1 / (1 + (1 / depth - 1) * progress);
}

// A shot along the ground or through the air, scaled in length by reach.
Pose flight(const Shot& shot, double k, double reach)
{
    const double u = std::min(k / shot.last, 1.0);
    double travel = u;
    double lift = 0;
    switch (shot.result) {
    case Result::Two:
    case Result::Three:
        travel = 1 - (1 - u) * (1 - u);
        lift = CONTACT_LIFT * (1 - u) * (1 - u) * std::abs(std::cos(1.5 * PI * u));
        break;
    case Result::Four:
        travel = 1 - std::pow(1 - u, 1.6);
        lift = CONTACT_LIFT * (1 - u) * (1 - u) * std::abs(std::cos(1.5 * PI * u));
        break;
    default:
        lift = CONTACT_LIFT * (1 - u) + reach * 0.9 * 4 * u * (1 - u);
        break;
    }
    Pose pose;
    pose.ground = shot.ground + shot.heading * (reach * travel);
    pose.ball = pose.ground - Vec { 0, lift };
    pose.scale = perspective(shot.depth, travel);
    return pose;
}

// A ball lofted out of the top of the view while its shadow runs on across the field.
Pose lofted(const Shot& shot, double k, double reach, double height)
{
    const double u = std::min(k / shot.last, 1.0);
    const double travel = 1 - (1 - u) * (1 - u);
    Pose pose;
    pose.ground = shot.ground + shot.heading * (reach * travel);
    pose.ball = pose.ground - Vec { 0, CONTACT_LIFT * (1 - u) + height * 4 * u * (1 - u) };
    pose.scale = perspective(shot.depth, travel);
    return pose;
}

// A skied ball: up out of the top of the view after frame `leave`, back into it after frame
// `enter`, down at frame `land` and rolling on from there. The heights it must clear to be out
// of view on the way up and on the way down are given; between them the clearance is blended.
double skyHeight(double k, int leave, int enter, int land, double clearUp, double clearDown)
{
    const double out = leave - 0.5;
    const double in = enter + 0.5;
    const double r = (in - out) / land;
    const double apexFrame = out / (1 - r);
    const double apex = clearUp / (1 - r * r);
    if (k >= land) {
        return 0;
    }
    const double span = k <= apexFrame ? apexFrame : land - apexFrame;
    const double offset = (k - apexFrame) / span;
    const double blend = std::max(0.2, 1 + (clearDown / clearUp - 1) * (k - out) / (in - out));
    return apex * (1 - offset * offset) * blend;
}

// The smallest reach at which the ball is out of view by the given frame, by bisection.
double reachToLeave(const std::function<Pose(double, double)>& pose, int from, int byFrame)
{
    double low = 0;
    double high = 5000;
    for (int i = 0; i < 80; ++i) {
        const double mid = (low + high) / 2;
        bool left = false;
        for (int k = from; k <= byFrame && !left; ++k) {
            left = outOfView(pose(k, mid).ball);
        }
        (left ? high : low) = mid;
    }
    return high;
}

// How far a ball that stays in view goes: well short of leaving it.
double reachToStay(const std::function<Pose(double, double)>& pose, int from, int to)
{
    return 0.7 * reachToLeave(pose, from, to);
}

// The shadow stays on the field: near its edges it slows and settles rather than stopping dead.
double settle(double value, double low, double high)
{
    constexpr double EASE = 20;
    if (value < low + EASE) {
        return low + EASE * std::exp((value - low - EASE) / EASE);
    }
    if (value > high - EASE) {
        return high - EASE * std::exp((high - EASE - value) / EASE);
    }
    return value;
}

Vec keepOnField(Vec ground)
{
    return { settle(ground.x, -365, 350), settle(ground.y, -80, 265) };
}

void place(const Shot& shot, Frame& frame, const Pose& pose, bool first)
{
    const double width = first ? shot.ballWidth : std::max(1.5, shot.ballWidth * pose.scale);
    const double height = first ? shot.ballHeight : width + 0.05;
    placeBall(frame, pose.ball, width, height);
    const double shadowWidth = std::clamp(shot.shadowWidth * pose.scale, 1.0, 20.0);
    placeShadow(frame, keepOnField(pose.ground), shadowWidth, shadowWidth * shot.shadowHeight / shot.shadowWidth);
}

int hiddenAtEnd(const ShotRow& row)
{
    return row.ballHidden.to == row.frames - 1 ? row.ballHidden.from : -1;
}

std::function<Pose(double, double)> edgeFlight(const Shot& shot)
{
    const Vec stumps = pathPoint(art::STUMPS_HIT);
    const int hit = shot.row->otherFrame;
    const Vec away = headingVector(shot.stroke->edgeHeading);
    const bool atCamera = shot.row->name == "HookEdge1";
    return [=](double k, double reach) {
        Pose pose;
        if (k <= hit) {
            const double u = k / hit;
            pose.ball = shot.contact + (stumps - shot.contact) * u;
            pose.ground = shot.ground + (stumps + Vec { 0, CONTACT_LIFT } - shot.ground) * u;
            return pose;
        }
        const double u = std::min((k - hit) / (shot.last - hit), 1.0);
        const double travel = 1 - (1 - u) * (1 - u);
        pose.ground = stumps + Vec { 0, CONTACT_LIFT } + away * (reach * travel);
        const double lift = CONTACT_LIFT * (1 - u) * std::abs(std::cos(1.5 * PI * u));
        pose.ball = pose.ground - Vec { 0, lift };
        // Off the stumps and straight at the camera: 250 wide on its last frame in view.
        pose.scale = atCamera ? std::pow(250.0 / shot.ballWidth, std::min((k - hit) / (shot.last - 1 - hit), 1.0))
                              : perspective(shot.depth, travel);
        return pose;
    };
}

} // namespace

Path makeShot(const ShotRow& row)
{
    const Shot shot = describe(row);
    Path path;
    path.name = std::string(row.name);
    path.kind = Kind::Shot;
    path.frames.resize(row.frames);
    for (int k = 0; k < row.frames; ++k) {
        path.frames[k].step = k == row.frames - 1 ? row.endStep : k;
    }

    std::function<Pose(double, double)> pose;
    double reach = 0;
    const int leave = hiddenAtEnd(row);
    const bool skied = !row.ballHidden.empty() && row.ballHidden.to < row.frames - 1;

    if (row.name == "HookEdge0") {
        // Skied off the edge, it drops out of the sky onto the stumps and trickles on.
        const Vec stumps = pathPoint(art::STUMPS_HIT);
        const int hit = row.otherFrame;
        const Vec away = headingVector(shot.stroke->edgeHeading);
        pose = [=](double k, double roll) {
            Pose p;
            if (k <= hit) {
                const double u = k / hit;
                p.ground = shot.ground + (stumps + Vec { 0, CONTACT_LIFT } - shot.ground) * u;
                auto groundY = [&](double frame) {
                    return shot.ground.y + (stumps.y + CONTACT_LIFT - shot.ground.y) * frame / hit;
                };
                const double up = groundY(row.ballHidden.from - 0.5) + 250;
                const double down = groundY(row.ballHidden.to + 0.5) + 250;
                p.ball = shot.contact + (stumps - shot.contact) * u
                    - Vec { 0, skyHeight(k, row.ballHidden.from, row.ballHidden.to, hit, up, down) };
                return p;
            }
            const double u = (k - hit) / (shot.last - hit);
            p.ground = stumps + Vec { 0, CONTACT_LIFT } + away * (roll * (1 - (1 - u) * (1 - u)));
            p.ball = p.ground - Vec { 0, CONTACT_LIFT * (1 - u) };
            p.scale = perspective(1.4, u);
            return p;
        };
        reach = 0.5 * reachToLeave(pose, row.otherFrame + 1, shot.last);
    } else if (shot.result == Result::Edge) {
        pose = edgeFlight(shot);
        reach = leave >= 0 ? reachToLeave(pose, row.otherFrame + 1, leave)
                           : reachToStay(pose, row.otherFrame + 1, shot.last);
    } else if (row.otherEvent == Event::SmashTvRight || row.otherEvent == Event::SmashTvLeft) {
        // Straight into the screen's centre, then down the stand beneath it.
        const Vec screen
            = pathPoint(row.otherEvent == Event::SmashTvRight ? art::TV_SCREEN_RIGHT : art::TV_SCREEN_LEFT);
        const int smash = row.otherFrame;
        pose = [=](double k, double) {
            Pose p;
            const double u = std::min(k / smash, 1.0);
            p.ground = shot.ground + (screen - shot.ground) * u;
            p.ball = p.ground - Vec { 0, CONTACT_LIFT * (1 - u) + 160 * 4 * u * (1 - u) };
            p.scale = perspective(0.35, u);
            if (k > smash) {
                const double after = k - smash;
                p.ball = screen + Vec { 0.3 * after, 1.6 * after };
                p.ground = p.ball;
            }
            return p;
        };
    } else if (skied) {
        const Shot& s = shot;
        const int frames = row.frames;
        auto ground = [s, frames](double k, double r) {
            const double u = k / (frames - 1);
            return s.ground + s.heading * (r * (1 - (1 - u) * (1 - u)));
        };
        const double roll = 0.6
            * reachToLeave(
                [&](double k, double r) {
                    return Pose { ground(k, r), ground(k, r), 1 };
                },
                0, frames - 1);
        const int land = row.ballHidden.to + 6;
        const double up = ground(row.ballHidden.from - 0.5, roll).y + 250;
        const double down = ground(row.ballHidden.to + 0.5, roll).y + 250;
        pose = [=](double k, double) {
            Pose p;
            p.ground = ground(k, roll);
            p.ball = p.ground
                - Vec { 0,
                      std::max(skyHeight(k, row.ballHidden.from, row.ballHidden.to, land, up, down),
                          k < 1 ? CONTACT_LIFT : 0.0) };
            p.scale = perspective(s.depth, k / (frames - 1));
            return p;
        };
    } else if (leave >= 0 && !row.shadowHidden.holds(leave)) {
        const double reachOnField = reachToStay(
            [&](double k, double r) {
                const Pose p = lofted(shot, k, r, 0);
                return Pose { p.ground, p.ground, 1 };
            },
            1, shot.last);
        pose = [shot, reachOnField](double k, double height) { return lofted(shot, k, reachOnField, height); };
        reach = reachToLeave(pose, 1, leave);
    } else {
        pose = [shot](double k, double r) { return flight(shot, k, r); };
        reach = leave >= 0 ? reachToLeave(pose, 1, leave) : reachToStay(pose, 1, shot.last);
    }

    for (int k = 0; k < row.frames; ++k) {
        Frame& frame = path.frames[k];
        if (k == 0) {
            Pose first { shot.contact, shot.ground, 1 };
            place(shot, frame, first, true);
        } else {
            place(shot, frame, pose(std::min(k, shot.last), reach), false);
        }
        if (row.ballHidden.holds(k)) {
            frame.ball = false;
        }
        if (row.shadowHidden.holds(k)) {
            frame.shadow = false;
        }
    }
    path.frames[row.reactFrame].event = Event::ReactToShot;
    if (row.otherEvent != Event::None) {
        path.frames[row.otherFrame].event = row.otherEvent;
    }
    // Hitting the stumps or a screen lands exactly on the anchor.
    if (row.otherEvent == Event::HitStumps) {
        const Vec stumps = pathPoint(art::STUMPS_HIT);
        path.frames[row.otherFrame].ballX = twentieths(stumps.x);
        path.frames[row.otherFrame].ballY = twentieths(stumps.y);
    }
    return path;
}

Path makeBlowBody()
{
    const Vec from = pathPoint(art::BATSMAN_BODY);
    const Vec to = pathPoint(art::BATSMAN_BODY_BLOW_END);
    Path path { "BlowBody", Kind::Blow, false, std::vector<Frame>(37) };
    for (int k = 0; k < 37; ++k) {
        Frame& frame = path.frames[k];
        frame.step = k;
        const double u = k / 36.0;
        // Off the pads it drops, bounces twice and rolls to a stop.
        const Vec ground = from + (to - from) * (1 - (1 - u) * (1 - u));
        const double bounce = 18 * (1 - u) * (1 - u) * std::abs(std::sin(2 * PI * u));
        const double width = 12 - 2 * u;
        placeBall(frame, ground - Vec { 0, bounce }, width, k == 36 ? 10 : width + 0.05);
        frame.shadow = false;
    }
    return path;
}

Path makeBlowSkull()
{
    const Vec from = pathPoint(art::BATSMAN_HEAD);
    const Vec to = pathPoint(art::BATSMAN_HEAD_BLOW_END);
    Path path { "BlowSkull", Kind::Blow, false, std::vector<Frame>(10) };
    for (int k = 0; k < 10; ++k) {
        Frame& frame = path.frames[k];
        frame.step = k;
        const double u = k / 9.0;
        // Up off the helmet, over the camera: faster and larger as it comes.
        const double width = 15 * std::pow(12.0, u * u);
        placeBall(frame, from + (to - from) * (u * u), width, width + 0.05 + 0.8 * u * u * u);
        frame.shadow = false;
    }
    return path;
}

} // namespace ballpaths
