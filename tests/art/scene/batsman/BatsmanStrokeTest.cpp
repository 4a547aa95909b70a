#include "art/ArtCatalogue.h"
#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"
#include "art/scene/batsman/BatsmanClip.h"
#include "art/scene/batsman/BatsmanFigure.h"
#include "config/ShotOutcome.h"
#include "config/Strokes.h"
#include "config/Timelines.h"
#include "model/Delivery.h"
#include "states/delivery/DeliveryShots.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

// Pixels per art unit on a 1920 x 1080 screen.
constexpr double SCALE_1080 = 1080.0 / 410.0;
constexpr double PI = 3.14159265358979323846;

const char* const SHOT_NAMES[] = { "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0", "Sweep0" };

std::unique_ptr<BatsmanClip> clipNamed(const std::string& name)
{
    auto object = ArtCatalogue::standard().create(name);
    auto* clip = dynamic_cast<BatsmanClip*>(object.get());
    if (clip == nullptr)
        throw std::runtime_error(name + " is no batsman clip");
    object.release();
    return std::unique_ptr<BatsmanClip>(clip);
}

NativePoint native(Point2 local)
{
    return { layout::BATSMAN.x + local.x * layout::BATSMAN.scaleX,
        layout::BATSMAN.y + local.y * layout::BATSMAN.scaleY };
}

// How far `point` lies outside the blade drawn in `pose` (0 on or inside it), in native units.
double distanceFromBlade(const BatsmanPose& pose, NativePoint point)
{
    const std::vector<Point2> outline = BatsmanFigure::bladeOutline(pose);
    bool inside = false;
    double nearest = 1e9;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const NativePoint a = native(outline[j]);
        const NativePoint b = native(outline[i]);
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t
            = std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / std::max(dx * dx + dy * dy, 1e-12), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(point.x - (a.x + t * dx), point.y - (a.y + t * dy)));
    }
    return inside ? 0 : nearest;
}

struct BallAt {
    NativePoint centre;
    double width { 0 };
};

// The ball of a path at `time`, as the ball animator draws it.
BallAt ballAt(BallPath path, double time)
{
    std::size_t next = 1;
    while (next + 1 < path.size() && path[next].time < time)
        ++next;
    const BallFrame& a = path[next - 1];
    const BallFrame& b = path[next];
    const double t = std::clamp((time - a.time) / (b.time - a.time), 0.0, 1.0);
    return { { PATH_ORIGIN.x + a.ballX + (b.ballX - a.ballX) * t, PATH_ORIGIN.y + a.ballY + (b.ballY - a.ballY) * t },
        a.ballWidth + (b.ballWidth - a.ballWidth) * t };
}

std::vector<int> deliveryIds()
{
    std::vector<int> ids;
    for (const std::string_view name : Timelines::names()) {
        if (name.starts_with("C_"))
            ids.push_back(std::stoi(std::string(name.substr(2))));
    }
    return ids;
}

// The names of a stroke's result paths that fly off the bat (an edge runs down onto the stumps).
std::vector<std::string_view> resultPaths(const std::string& shot)
{
    std::vector<std::string_view> names;
    for (const int runs : { 2, 3, 4, 6 }) {
        for (const std::string_view name : Strokes::shotResults(shot, runs))
            names.push_back(name);
    }
    return names;
}

// The full toss of the baseball level flies at the cut at shoulder height, 80 units above every
// other ball the cut meets; no level of the game bowls it, and no one pose of the bat reaches both.
bool outOfReach(int id, const std::string& shot)
{
    return id == 3032 && shot == "Cut0";
}

// Every ball a stroke meets, pressed at the perfect slot (the stroke is then timed to reach frame
// 12 at the ball-at-bat time): the frame shows the ball on the blade, and the result path's first
// frame, which the ball jumps to on that frame, as well.
TEST(BatsmanStrokes, TheBladeMeetsEveryBallItHitsOnTheContactFrame)
{
    std::map<std::string, double> worst;
    std::ostringstream table;
    table << std::fixed << std::setprecision(1);
    int pairs = 0;
    for (const int id : deliveryIds()) {
        Delivery delivery;
        delivery.setDelivery(id);
        const BallAt ball = ballAt(delivery.timeline, delivery.ballAtBat);
        const ShotRow& row = strokeRowFor(id);
        for (const int side : { Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT }) {
            const ShotOutcome& entry = row.at(static_cast<std::size_t>(side));
            if (entry.outcome != ShotOutcome::BALL_HITS_BAT)
                continue;
            for (const std::string_view name : entry.shots) {
                const std::string shot(name);
                const auto clip = clipNamed(shot);
                const double px = distanceFromBlade(clip->pose(BatsmanClip::CONTACT_FRAME), ball.centre) * SCALE_1080;
                const double diameter = ball.width * SCALE_1080;
                table << id << " " << shot << " " << px << " px (ball " << diameter << " px)\n";
                if (outOfReach(id, shot))
                    continue;
                ++pairs;
                EXPECT_LE(px, diameter) << id << " " << shot;
                worst[shot] = std::max(worst[shot], px / diameter);
            }
        }
    }
    EXPECT_EQ(pairs, 37);
    for (const char* shot : SHOT_NAMES) {
        const auto clip = clipNamed(shot);
        const BallPath first = *Timelines::find(resultPaths(shot).front());
        const BallAt contact = ballAt(first, 0);
        const double px = distanceFromBlade(clip->pose(BatsmanClip::CONTACT_FRAME), contact.centre) * SCALE_1080;
        EXPECT_LE(px, contact.width * SCALE_1080) << shot;
        table << shot << " result paths start " << px << " px off the blade\n";
    }
    for (const auto& [shot, fraction] : worst)
        table << shot << " worst " << fraction << " ball diameters\n";
    std::cout << "ball centre outside the blade at 1920 x 1080:\n" << table.str();
}

// Screen direction in degrees (0 right, -90 up) in which a stroke's hits fly off the bat: the mean
// of each result path's way out to the point 40 units from the bat.
double resultDirection(const std::string& shot)
{
    double sx = 0;
    double sy = 0;
    for (const std::string_view name : resultPaths(shot)) {
        const BallPath path = *Timelines::find(name);
        for (const BallFrame& frame : path) {
            const double dx = frame.ballX - path[0].ballX;
            const double dy = frame.ballY - path[0].ballY;
            if (std::hypot(dx, dy) >= 40) {
                sx += dx / std::hypot(dx, dy);
                sy += dy / std::hypot(dx, dy);
                break;
            }
        }
    }
    return std::atan2(sy, sx) * 180 / PI;
}

double angleBetween(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// A pull finishes round to leg, a drive high and straight, a cut out to off: the bat ends up
// pointing the way its hits go, and never at the turf.
TEST(BatsmanStrokes, FollowThroughsPointWhereTheirHitsGo)
{
    std::ostringstream report;
    report << std::fixed << std::setprecision(0);
    for (const char* shot : SHOT_NAMES) {
        SCOPED_TRACE(shot);
        const auto clip = clipNamed(shot);
        const BatsmanPose end = clip->pose(clip->totalFrames());
        const double bat = std::remainder(end.batAngle, 360.0);
        const double hits = resultDirection(shot);
        report << shot << ": hits go " << hits << " deg, the bat ends at " << bat << " deg\n";
        EXPECT_LE(angleBetween(bat, hits), 45);
        // Blade pointing down, within 60 degrees of straight at the ground.
        EXPECT_GT(angleBetween(bat, 90), 60);
    }
    std::cout << report.str();
}

// Where the machine's eye is drawn, in native units.
platform::Rect machineEye()
{
    const auto face = ArtCatalogue::standard().create("VaridovuzeFace");
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(face.get());
    const platform::DisplayObject* eye = container == nullptr ? nullptr : container->getChildByName("eyeColour");
    if (eye == nullptr)
        throw std::runtime_error("the face has no eye");
    platform::Rect bounds = eye->getBounds();
    const double x = layout::VARIDOVUZE.x + layout::VARIDOVUZE_BODY.x + layout::VARIDOVUZE_FACE.x;
    const double y = layout::VARIDOVUZE.y + layout::VARIDOVUZE_BODY.y + layout::VARIDOVUZE_FACE.y;
    bounds.x += x + eye->x();
    bounds.y += y + eye->y();
    return bounds;
}

// The batsman drawn over the machine in any frame of his stance or of a stroke's back-lift, up to
// the contact: the ball leaving the outlet (3 units across, at every pace, the baseball's a
// little higher) and the eye above it stay in full view.
TEST(BatsmanStrokes, NoStanceOrBackLiftCoversTheMachinesEyeOrOutlet)
{
    constexpr double SCALE = 3;
    const platform::Rect eye = machineEye();
    const platform::Rect view { eye.x - 4, eye.y - 4, eye.width + 8, BALL_OUTLET.y + 4 - (eye.y - 4) };
    std::vector<std::pair<std::string, std::vector<int>>> clips { { "Stance", {} } };
    for (const char* shot : SHOT_NAMES)
        clips.push_back({ shot, {} });
    for (const auto& [name, unused] : clips) {
        const auto clip = clipNamed(name);
        const int last = name == "Stance" ? clip->totalFrames() : BatsmanClip::CONTACT_FRAME;
        for (int frame = 1; frame <= last; ++frame) {
            clip->gotoAndStop(frame);
            platform::BitmapData image(
                static_cast<int>(std::ceil(view.width * SCALE)), static_cast<int>(std::ceil(view.height * SCALE)));
            image.draw(*clip,
                platform::Matrix { layout::BATSMAN.scaleX * SCALE, 0, 0, layout::BATSMAN.scaleY * SCALE,
                    (layout::BATSMAN.x - view.x) * SCALE, (layout::BATSMAN.y - view.y) * SCALE },
                platform::RenderQuality::medium);
            int covered = 0;
            for (int j = 0; j < image.height(); ++j) {
                for (int i = 0; i < image.width(); ++i) {
                    const double x = view.x + (i + 0.5) / SCALE;
                    const double y = view.y + (j + 0.5) / SCALE;
                    const bool onEye = x >= eye.x && x <= eye.x + eye.width && y >= eye.y && y <= eye.y + eye.height;
                    const bool onOutlet = std::hypot(x - BALL_OUTLET.x, y - BALL_OUTLET.y) <= 3
                        || std::hypot(x - BASEBALL_OUTLET.x, y - BASEBALL_OUTLET.y) <= 3;
                    if ((onEye || onOutlet) && (image.getPixel32(i, j) >> 24) > 0)
                        ++covered;
                }
            }
            EXPECT_EQ(covered, 0) << name << " frame " << frame;
        }
    }
}

} // namespace
} // namespace zorvath::art
