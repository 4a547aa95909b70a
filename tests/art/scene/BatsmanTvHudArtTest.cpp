/*
 * Checks the batsman, television, score panel and player-swap art by creating symbols from the
 * standard catalogue, moving their clips to chosen frames and examining poses, bounds or rendered
 * pixels. The helpers do the common work: create and as give a typed instance, render draws it
 * onto the native 888 x 410 area, and child finds a named part. Tests create their own instances,
 * so frames, texts and tints set in one do not reach another. Art with different registration
 * points has to be rendered at its matching origin before pixels can be compared.
 */
#include "art/ArtCatalogue.h"
#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"
#include "art/scene/batsman/BatsmanClip.h"
#include "art/scene/batsman/BatsmanFigure.h"
#include "art/scene/batsman/Stance.h"
#include "art/scene/tv/TvFace.h"

#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

std::unique_ptr<platform::DisplayObject> create(const std::string& name)
{
    return ArtCatalogue::standard().create(name);
}

// Throws when the symbol is null or of another kind, which fails the test instead of going on with
// a bad reference. The result is borrowed from the unique_ptr, so callers keep the symbol in a
// local for as long as they use it.
template <typename T> T& as(const std::unique_ptr<platform::DisplayObject>& object)
{
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed == nullptr)
        throw std::runtime_error("unexpected kind of symbol");
    return *typed;
}

// The symbol drawn with its registration point at native `origin`, showing the native area
// from `view` at `scale`.
std::unique_ptr<platform::BitmapData> render(const platform::DisplayObject& object, NativePoint origin,
    double scale = 1, platform::Rect view = { 0, 0, 888, 410 })
{
    // Rounded up so that a partial last pixel is kept: a width of 888 at scale 2.6 is 2308.8 and
    // gives 2309 pixels.
    auto image = std::make_unique<platform::BitmapData>(
        static_cast<int>(std::ceil(view.width * scale)), static_cast<int>(std::ceil(view.height * scale)));
    // A point p of the symbol lands on pixel (p + origin - view corner) * scale. With origin 0, a
    // view starting at -60 and scale 1, the symbol's own zero lands on pixel 60.
    const platform::Matrix matrix { scale, 0, 0, scale, (origin.x - view.x) * scale, (origin.y - view.y) * scale };
    image->draw(object, matrix, platform::RenderQuality::medium);
    return image;
}

// The point is used directly as a pixel position with its fraction cut off, so the image must have
// been rendered at scale 1 with a view that starts at 0, 0.
std::uint32_t alphaAt(const platform::BitmapData& image, NativePoint point)
{
    return image.getPixel32(static_cast<int>(point.x), static_cast<int>(point.y)) >> 24;
}

// Where the layout puts the batsman's registration point. The shadow test also samples its image
// here.
const NativePoint BATSMAN_FEET { layout::BATSMAN.x, layout::BATSMAN.y };

struct Shot {
    const char* name;
    NativePoint contact;
};

// Tests that loop over this table take a new stroke through the length, first-frame, contact and
// body-turn checks. The hands test and requiredSymbols list the names themselves and need the same
// addition.
const Shot SHOTS[] = {
    { "Cut0", CUT_CONTACT },
    { "Glance0", GLANCE_CONTACT },
    { "Hook0", HOOK_CONTACT },
    { "Offdrive0", OFFDRIVE_CONTACT },
    { "Pull0", PULL_CONTACT },
    { "Swab0", SWAB_CONTACT },
    { "Sweep0", SWEEP_CONTACT },
};

// Where the bat meets each ball is checked in BatsmanStrokeTest.
TEST(BatsmanArt, ShotsLastLongEnoughToEndBalanced)
{
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(shot.name);
        const auto symbol = create(shot.name);
        auto& clip = as<BatsmanClip>(symbol);
        // About 0.6 to 0.9 s at 48 fps, with frame 12 well inside.
        EXPECT_GE(clip.totalFrames(), 30);
        EXPECT_LE(clip.totalFrames(), 45);
        // The strokes carry no labels, which the empty label lists in requiredSymbols demand as
        // well.
        EXPECT_TRUE(clip.currentLabels().empty());
    }
}

TEST(BatsmanArt, ShotsStartFromTheStanceAndStrokesDiffer)
{
    const auto stance = create("Stance");
    const auto stanceImage = render(*stance, BATSMAN_FEET);
    std::vector<std::unique_ptr<platform::BitmapData>> contacts;
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(shot.name);
        const auto symbol = create(shot.name);
        auto& clip = as<BatsmanClip>(symbol);
        clip.gotoAndStop(1);
        // Equal pixel for pixel, so a stroke can take over from the standing figure without a
        // jump.
        EXPECT_TRUE(render(clip, BATSMAN_FEET)->equals(*stanceImage));
        clip.gotoAndStop(BatsmanClip::CONTACT_FRAME);
        contacts.push_back(render(clip, BATSMAN_FEET));
    }
    // Each unordered pair is compared once; seven strokes make 21 pairs.
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        for (std::size_t j = i + 1; j < contacts.size(); ++j)
            EXPECT_FALSE(contacts[i]->equals(*contacts[j])) << SHOTS[i].name << " " << SHOTS[j].name;
    }
}

TEST(BatsmanArt, HandsStayOnTheBatThroughEveryFrame)
{
    for (const char* name : { "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0", "Sweep0", "Stance", "Wave" }) {
        const auto symbol = create(name);
        const auto& clip = as<BatsmanClip>(symbol);
        // Poses are read by frame number without moving the clip, so a const reference is enough
        // and nothing is rendered. The limit allows a shortfall below 3 instead of asking for
        // exact contact.
        for (int frame = 1; frame <= clip.totalFrames(); ++frame)
            EXPECT_LT(BatsmanFigure::reachShortfall(clip.pose(frame)), 3) << name << " frame " << frame;
    }
}

TEST(BatsmanArt, StanceStandsOnTheBodyAndHeadAnchorsAndEndsWhereItStarts)
{
    const auto symbol = create("Stance");
    auto& stance = as<Stance>(symbol);
    // An ASSERT, because the next lines index both entries and must not run if one is missing.
    ASSERT_EQ(stance.currentLabels().size(), 2u);
    EXPECT_EQ(stance.currentLabels()[0].name, "tap");
    EXPECT_EQ(stance.currentLabels()[1].name, "lift");
    // The strict order 1 < tap < lift < last frame keeps both labels off the first and the last
    // frame, where the clip stands in its opening pose.
    EXPECT_LT(1, stance.currentLabels()[0].frame);
    EXPECT_LT(stance.currentLabels()[0].frame, stance.currentLabels()[1].frame);
    EXPECT_LT(stance.currentLabels()[1].frame, stance.totalFrames());

    // headCentre is relative to the registration point, so the layout position is added to reach
    // the stage coordinates of the anchor. A difference of up to 1 unit is accepted.
    const Point2 head = BatsmanFigure::headCentre(stance.pose(1));
    EXPECT_NEAR(layout::BATSMAN.x + head.x, BATSMAN_HEAD.x, 1);
    EXPECT_NEAR(layout::BATSMAN.y + head.y, BATSMAN_HEAD.y, 1);

    stance.gotoAndStop(1);
    const auto first = render(stance, BATSMAN_FEET);
    // Full alpha is asked for, not just some, so an anchor on a soft edge of the figure fails as
    // well as one beside it.
    EXPECT_EQ(alphaAt(*first, BATSMAN_HEAD), 0xFFu);
    EXPECT_EQ(alphaAt(*first, BATSMAN_BODY), 0xFFu);
    // The tap and the lift move the bat; both settle back into the first pose.
    for (const platform::FrameLabel& label : stance.currentLabels()) {
        // Each movement gets four frames from its label to become visible.
        stance.gotoAndStop(label.frame + 4);
        EXPECT_FALSE(render(stance, BATSMAN_FEET)->equals(*first)) << label.name;
    }
    stance.gotoAndStop(stance.totalFrames());
    EXPECT_TRUE(render(stance, BATSMAN_FEET)->equals(*first));
}

TEST(BatsmanArt, WaveEndsStandingInTheStance)
{
    const auto wave = create("Wave");
    auto& clip = as<BatsmanClip>(wave);
    EXPECT_LE(clip.totalFrames(), 37);
    // It is the last frame that has to match, because Stance can then follow the wave without a
    // jump.
    clip.gotoAndStop(clip.totalFrames());
    EXPECT_TRUE(render(clip, BATSMAN_FEET)->equals(*render(*create("Stance"), BATSMAN_FEET)));
}

// Each stroke has its own footwork, and every one turns the hips and the shoulders by the
// contact (y grows towards the viewer).
TEST(BatsmanArt, StrokesShowTheirFootworkAndTurnTheBody)
{
    const BatsmanPose stand = BatsmanClip::standing();
    // The `auto` return type gives a copy of the pose, which stays usable after the symbol created
    // inside the lambda is destroyed.
    auto contact = [](const char* name) {
        const auto symbol = create(name);
        return as<BatsmanClip>(symbol).pose(BatsmanClip::CONTACT_FRAME);
    };
    for (const Shot& shot : SHOTS) {
        const BatsmanPose hit = contact(shot.name);
        EXPECT_GT(hit.hipTurn, stand.hipTurn) << shot.name;
        EXPECT_GT(hit.chestOpen, stand.chestOpen) << shot.name;
    }
    const BatsmanPose cut = contact("Cut0");
    EXPECT_GT(cut.backFoot.x, stand.backFoot.x + 15) << "back and across";
    // Larger y is nearer the viewer, so this is the "back" part of the movement and the x check
    // before it the "across" part.
    EXPECT_GT(cut.backFoot.y, stand.backFoot.y + 4);
    const BatsmanPose drive = contact("Offdrive0");
    EXPECT_LT(drive.frontFoot.y, stand.frontFoot.y - 20) << "a stride down the pitch";
    const BatsmanPose sweep = contact("Sweep0");
    EXPECT_TRUE(sweep.backKneeDown);
    EXPECT_GT(sweep.hip.y, stand.hip.y + 40) << "down low";
    for (const char* name : { "Pull0", "Hook0" }) {
        // Swivelling on the planted back foot: the front foot swings round to the leg side.
        const auto symbol = create(name);
        const auto& clip = as<BatsmanClip>(symbol);
        // From frame 6 to frame 20 the back foot may drift by 1 unit at most, while the front foot
        // has to end more than 15 units to the left of its standing place.
        EXPECT_NEAR(clip.pose(6).backFoot.x, clip.pose(20).backFoot.x, 1) << name;
        EXPECT_LT(clip.pose(20).frontFoot.x, stand.frontFoot.x - 15) << name;
    }
    // The glance rolls the wrists: the face turns to the edge after the contact.
    const auto glance = create("Glance0");
    const auto& glanceClip = as<BatsmanClip>(glance);
    // The difference is signed: batFace must drop by more than 0.5 between the contact and frame
    // 20, so a turn the other way fails too.
    EXPECT_GT(glanceClip.pose(BatsmanClip::CONTACT_FRAME).batFace - glanceClip.pose(20).batFace, 0.5);
}

// Waving the bat, his arms pass beside the helmet, never across it: inside the helmet nothing
// shows of a sleeve, a glove, skin or the bat.
TEST(BatsmanArt, WavingArmsStayClearOfTheHelmet)
{
    const auto wave = create("Wave");
    auto& clip = as<BatsmanClip>(wave);
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        // Taken from the pose of the same frame, so the scanned circle follows the head as it
        // moves.
        const Point2 head = BatsmanFigure::headCentre(clip.pose(frame));
        const NativePoint centre { BATSMAN_FEET.x + head.x, BATSMAN_FEET.y + head.y };
        const auto image = render(clip, BATSMAN_FEET, 2);
        int foreign = 0;
        // Only the inner 85% of the radius is scanned, which keeps the helmet's antialiased rim
        // out of the count.
        const double r = BatsmanFigure::HELMET_RADIUS * 0.85;
        // The image is rendered at scale 2, so steps of half a unit advance by one pixel each and
        // leave no gaps.
        for (double dy = -r; dy <= r; dy += 0.5) {
            for (double dx = -r; dx <= r; dx += 0.5) {
                // The loops run over a square; its corners lie outside the circle and are skipped.
                if (dx * dx + dy * dy > r * r)
                    continue;
                const std::uint32_t p
                    = image->getPixel32(static_cast<int>((centre.x + dx) * 2), static_cast<int>((centre.y + dy) * 2));
                const int red = (p >> 16) & 0xFF;
                const int green = (p >> 8) & 0xFF;
                const int blue = p & 0xFF;
                // A pixel is foreign if it is clearly reddish or very bright. 220, 160, 120 counts
                // because 220 > 160, and 230, 230, 235 counts because its lowest channel is above
                // 200. A dark blue such as 20, 40, 120 meets neither test, nor does an empty
                // pixel.
                foreign += red > blue + 40 || std::min({ red, green, blue }) > 200 ? 1 : 0;
            }
        }
        EXPECT_EQ(foreign, 0) << "frame " << frame;
    }
}

TEST(BatsmanArt, ShadowLiesUnderTheFeet)
{
    const auto shadow = create("BatsmanShadow");
    const platform::Rect bounds = shadow->getBounds();
    // Measured about the shadow's own registration point: it reaches more than 30 units to both
    // sides of it but is less than 30 high, so it lies flat.
    EXPECT_LT(bounds.x, -30);
    EXPECT_GT(bounds.right(), 30);
    EXPECT_LT(bounds.height, 30);
    const auto image = render(*shadow, { layout::BATSMANSHADOW.x, layout::BATSMANSHADOW.y });
    // The alpha must fall between the two limits: dark enough to be seen, yet still letting the
    // ground through.
    const std::uint32_t alpha = alphaAt(*image, BATSMAN_FEET);
    EXPECT_GT(alpha, 40u);
    EXPECT_LT(alpha, 255u);
}

// Keeps the order of currentLabels, so comparing the result with a list checks the order of the
// labels as well as their names.
std::vector<std::string> labelNames(const platform::TimelineClip& clip)
{
    std::vector<std::string> names;
    for (const platform::FrameLabel& label : clip.currentLabels())
        names.push_back(label.name);
    return names;
}

// A missing label is recorded as a failure and gives 0, which is before the first frame, so the
// test goes on and reports its other checks too.
int labelFrame(const platform::TimelineClip& clip, const std::string& name)
{
    for (const platform::FrameLabel& label : clip.currentLabels()) {
        if (label.name == name)
            return label.frame;
    }
    ADD_FAILURE() << "no label " << name;
    return 0;
}

// Throws if the parent is no container, or if the child is missing or of another kind. A const
// parent still yields a child that can be changed, and the tests rely on this to move or tint one
// part of a symbol.
template <typename T> T& child(const platform::DisplayObject& parent, const std::string& name)
{
    const auto& container = dynamic_cast<const platform::DisplayObjectContainer&>(parent);
    auto* found = dynamic_cast<T*>(container.getChildByName(name));
    if (found == nullptr)
        throw std::runtime_error("no child " + name + " of the expected kind");
    return *found;
}

// Half of 888 and half of 410. The contents of the TV screens are registered here, whereas the TV
// housings are drawn with their origin at 0, 0.
const NativePoint STAGE_CENTRE { 444, 205 };

// The bounds of `right` mirrored about the centre line are those of `left`.
void expectMirrored(const platform::Rect& left, const platform::Rect& right, double tolerance = 0.01)
{
    // Mirroring swaps the edges, so one side's left edge answers to the other's right edge. With a
    // mirror line at 444, right-hand bounds that end at 800 need left-hand bounds that start at
    // 88. Vertical values are compared unchanged.
    EXPECT_NEAR(left.x, 2 * STAGE_MIRROR_X - right.right(), tolerance);
    EXPECT_NEAR(left.width, right.width, tolerance);
    EXPECT_NEAR(left.y, right.y, tolerance);
    EXPECT_NEAR(left.height, right.height, tolerance);
}

// `screen` is the centre of the screen, so the limits lie half a width and half a height to either
// side. The 0.01 absorbs rounding in the bounds.
void expectInsideScreen(const platform::Rect& bounds, NativePoint screen)
{
    EXPECT_GE(bounds.x, screen.x - TV_SCREEN_HALF_WIDTH - 0.01);
    EXPECT_LE(bounds.right(), screen.x + TV_SCREEN_HALF_WIDTH + 0.01);
    EXPECT_GE(bounds.y, screen.y - TV_SCREEN_HALF_HEIGHT - 0.01);
    EXPECT_LE(bounds.bottom(), screen.y + TV_SCREEN_HALF_HEIGHT + 0.01);
}

// Shifts the bounds into stage coordinates without scaling them. They are read for the frame on
// show, so the clip has to be moved first.
platform::Rect onStage(const platform::DisplayObject& object, NativePoint origin)
{
    platform::Rect bounds = object.getBounds();
    bounds.x += origin.x;
    bounds.y += origin.y;
    return bounds;
}

TEST(TvArt, FramesAreMirrorImagesAboutTheCentreLine)
{
    const auto left = create("TVScreenLeft");
    const auto right = create("TVScreenRight");
    // The housings' bounds are already stage coordinates, so they can be compared without onStage.
    expectMirrored(left->getBounds(), right->getBounds());
    // The housing frames the screen anchor of each side.
    EXPECT_LT(right->getBounds().x, TV_SCREEN_RIGHT.x - TV_SCREEN_HALF_WIDTH);
    EXPECT_GT(right->getBounds().right(), TV_SCREEN_RIGHT.x + TV_SCREEN_HALF_WIDTH);

    // Compared in 4 x 4 blocks: the rasteriser's antialiasing is not exactly symmetric.
    const auto leftImage = render(*left, { 0, 0 });
    const auto rightImage = render(*right, { 0, 0 });
    // Averages one channel over 16 pixels; the shift picks alpha (24), red (16), green (8) or blue
    // (0). Colours are weighted by alpha first, so a nearly transparent pixel hardly counts: 200
    // at alpha 51 becomes 40.
    auto block = [](const platform::BitmapData& image, int x0, int y0, int shift) {
        int sum = 0;
        for (int y = y0; y < y0 + 4; ++y) {
            for (int x = x0; x < x0 + 4; ++x) {
                const std::uint32_t p = image.getPixel32(x, y);
                const int value = static_cast<int>((p >> shift) & 0xFF);
                sum += shift == 24 ? value : value * static_cast<int>(p >> 24) / 255;
            }
        }
        return sum / 16;
    };
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < 200; y += 4) {
        // The block covering x to x + 3 is paired with the one that starts at 884 - x: 600 to 603
        // on the right belongs to 284 to 287 on the left. Pixels run in opposite directions within
        // a pair, which the averaging makes irrelevant.
        for (int x = 600; x < 888; x += 4) {
            int worst = 0;
            for (int shift : { 0, 8, 16, 24 })
                worst
                    = std::max(worst, std::abs(block(*rightImage, x, y, shift) - block(*leftImage, 884 - x, y, shift)));
            // `differing` also takes in blocks that are empty on the right, so art found on the
            // left alone is noticed. `compared` counts only the blocks where the right side draws
            // something.
            differing += worst > 32 ? 1 : 0;
            compared += block(*rightImage, x, y, 24) > 0 ? 1 : 0;
        }
    }
    // With 500 compared blocks the limit is 10, so up to 9 may differ. The check after it makes
    // sure that enough art was there to compare.
    EXPECT_LT(differing, compared / 50);
    EXPECT_GT(compared, 300);
}

// A 16:9 screen shows native x 79.5 to 808.5: both TVs stand wholly inside it.
TEST(TvArt, BothTvsStandInsideTheWidthOfA16By9Screen)
{
    for (const char* name : { "TVScreenLeft", "TVScreenRight" }) {
        const platform::Rect bounds = create(name)->getBounds();
        // 410 x 16 / 9 is about 729, which leaves roughly 79.5 of the 888 units off screen on
        // either side.
        EXPECT_GE(bounds.x, 79.5) << name;
        EXPECT_LE(bounds.right(), 808.5) << name;
    }
    // Unlike the housings, this overlay is registered at the stage centre and has to be shifted
    // before its bounds mean anything on the stage.
    const platform::Rect smash = onStage(*create("TVSmashed"), STAGE_CENTRE);
    EXPECT_LE(smash.right(), 808.5);
}

// The close-up is the machine on the pitch: its own face plate, porthole and slit-pupilled eye.
TEST(TvArt, CloseUpShowsTheMachinesOwnFace)
{
    const auto machineFace = create("VaridovuzeFace");
    const auto tv = create("VaridovuzeTVRight");
    auto& face = child<platform::TimelineClip>(as<platform::TimelineClip>(tv), "face");
    for (const char* look : { "straight", "frown", "surprised", "sinister" }) {
        SCOPED_TRACE(look);
        as<platform::TimelineClip>(machineFace).gotoAndStop(look);
        face.gotoAndStop(look);
        // Drawing uses the matrix given to render and not the face's own place and zoom within the
        // TV clip, so the two faces can be compared directly. Registration point 100, 100 puts
        // both in the middle of a 400 x 400 pixel image.
        EXPECT_TRUE(render(face, { 100, 100 }, 2, { 0, 0, 200, 200 })
                        ->equals(*render(*machineFace, { 100, 100 }, 2, { 0, 0, 200, 200 })));
    }
}

// A result replaces the picture beneath it: nothing of "welcome" shows through.
TEST(TvArt, ResultsBlankThePictureBeneath)
{
    for (const char* name : { "ShotScoreLeft", "ShotScoreGoldenRight" }) {
        const auto score = create(name);
        auto& clip = as<platform::TimelineClip>(score);
        clip.gotoAndStop("static");
        const auto image = render(clip, STAGE_CENTRE);
        const NativePoint screen
            = std::string(name).find("Left") != std::string::npos ? TV_SCREEN_LEFT : TV_SCREEN_RIGHT;
        // Nine points, the centre and 90% of the way out to the edges and corners, find an
        // uncovered margin without sampling the border itself. Each must be fully opaque.
        for (const double dx : { -0.9, 0.0, 0.9 }) {
            for (const double dy : { -0.9, 0.0, 0.9 })
                EXPECT_EQ(
                    alphaAt(*image, { screen.x + dx * TV_SCREEN_HALF_WIDTH, screen.y + dy * TV_SCREEN_HALF_HEIGHT }),
                    0xFFu)
                    << name;
        }
    }
}

TEST(TvArt, ContentSitsOnEachSidesScreen)
{
    for (const char* side : { "Left", "Right" }) {
        const NativePoint screen = std::string(side) == "Left" ? TV_SCREEN_LEFT : TV_SCREEN_RIGHT;
        for (const std::string name : { "TVImages", "ShotScore", "ShotScoreGolden", "VaridovuzeTV" }) {
            const std::string symbol = name + side;
            SCOPED_TRACE(symbol);
            const auto art = create(symbol);
            auto& clip = as<platform::TimelineClip>(art);
            // All frames are visited, because a part that zooms or moves could leave the screen
            // between two labels.
            for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
                clip.gotoAndStop(frame);
                expectInsideScreen(onStage(clip, STAGE_CENTRE), screen);
            }
        }
        // Here the side stands in the middle of the name, as in VaridovuzeTVLeftBlackout, so these
        // names cannot come from the loop above.
        for (const std::string& symbol : { std::string("VaridovuzeTV") + side + "Blackout" }) {
            const auto art = create(symbol);
            expectInsideScreen(onStage(*art, STAGE_CENTRE), screen);
        }
    }
    for (const std::string name : { "TVImages", "ShotScore", "ShotScoreGolden", "VaridovuzeTV" }) {
        expectMirrored(onStage(*create(name + "Left"), STAGE_CENTRE), onStage(*create(name + "Right"), STAGE_CENTRE));
    }
}

TEST(TvArt, StillPicturesCarryTheThirteenLabels)
{
    // The order matters as well as the names. requiredSymbols holds the same list, and the two
    // have to change together.
    const std::vector<std::string> expected { "welcome", "gameover", "glowball", "golfball", "invisiball", "goldenball",
        "glare", "nostumps", "bigstumps", "superbat", "hidden", "evileye", "superball" };
    for (const char* name : { "TVImagesLeft", "TVImagesRight" }) {
        const auto art = create(name);
        auto& clip = as<platform::TimelineClip>(art);
        EXPECT_EQ(labelNames(clip), expected) << name;
        // Each label shows a picture of its own.
        clip.gotoAndStop("welcome");
        const auto welcome = render(clip, STAGE_CENTRE);
        clip.gotoAndStop("gameover");
        EXPECT_FALSE(render(clip, STAGE_CENTRE)->equals(*welcome));
    }
}

TEST(TvArt, ResultsHoldAScoreHolderThatCodeDrives)
{
    for (const char* name : { "ShotScoreLeft", "ShotScoreRight", "ShotScoreGoldenLeft", "ShotScoreGoldenRight" }) {
        SCOPED_TRACE(name);
        const auto art = create(name);
        auto& clip = as<platform::TimelineClip>(art);
        EXPECT_EQ(labelNames(clip), std::vector<std::string> { "static" });
        auto& holder = child<platform::TimelineClip>(clip, "scoreHolder");
        EXPECT_EQ(labelNames(holder), (std::vector<std::string> { "two", "three", "four", "six", "out" }));
        // Set before the outer clip moves and read again afterwards, to show that the outer
        // timeline does not reset the holder's frame.
        holder.gotoAndStop("six");
        clip.gotoAndStop(1);
        clip.gotoAndStop("static");
        // Compares addresses: the holder must be the same object after the clip has left "static"
        // and returned, so a reference taken once stays good.
        EXPECT_EQ(&child<platform::TimelineClip>(clip, "scoreHolder"), &holder);
        EXPECT_EQ(holder.currentLabel(), "six");
        const auto six = render(clip, STAGE_CENTRE);
        // Only the holder moves here, so a changed picture shows that its frame decides which
        // result is seen.
        holder.gotoAndStop("out");
        EXPECT_FALSE(render(clip, STAGE_CENTRE)->equals(*six));
    }
    // Red and gold differ.
    const auto red = create("ShotScoreRight");
    const auto gold = create("ShotScoreGoldenRight");
    as<platform::TimelineClip>(red).gotoAndStop("static");
    as<platform::TimelineClip>(gold).gotoAndStop("static");
    EXPECT_FALSE(render(*red, STAGE_CENTRE)->equals(*render(*gold, STAGE_CENTRE)));
}

TEST(TvArt, FaceCloseUpZoomsInFreezesAndZoomsBackToTheWideShot)
{
    for (const char* name :
        { "VaridovuzeTVLeft", "VaridovuzeTVRight", "VaridovuzeTVLeftBlackout", "VaridovuzeTVRightBlackout" }) {
        SCOPED_TRACE(name);
        const auto art = create(name);
        auto& clip = as<platform::TimelineClip>(art);
        EXPECT_EQ(labelNames(clip), (std::vector<std::string> { "zoomIn", "freeze", "zoomOut" }));
        // The zoom in starts on the very first frame, and the zoom out needs at least one frame
        // after its label.
        EXPECT_EQ(labelFrame(clip, "zoomIn"), 1);
        EXPECT_LT(labelFrame(clip, "zoomOut"), clip.totalFrames());
        auto& face = child<platform::TimelineClip>(clip, "face");
        auto& eye = child<platform::DisplayObject>(face, "eyeColour");
        // The look is chosen before the first picture is taken, since the first and last frames
        // can only match if the face wears the same look on both.
        face.gotoAndStop("straight");
        clip.gotoAndStop(1);
        const auto wide = render(clip, STAGE_CENTRE);
        clip.gotoAndStop("freeze");
        EXPECT_FALSE(render(clip, STAGE_CENTRE)->equals(*wide));
        // When frozen, the face is drawn at more than nine tenths of its own size.
        EXPECT_GT(face.scaleX(), 0.9);
        clip.gotoAndStop(clip.totalFrames());
        EXPECT_TRUE(render(clip, STAGE_CENTRE)->equals(*wide));
        // The face stays where code put it and keeps its eye.
        EXPECT_EQ(face.currentLabel(), "straight");
        // The eye must still be the same object after the whole run, so that a tint put on it once
        // is not lost.
        EXPECT_EQ(&child<platform::DisplayObject>(face, "eyeColour"), &eye);
    }
}

TEST(TvArt, FaceBlinksInStepWithTheMachine)
{
    const auto art = create("VaridovuzeTVRight");
    auto& clip = as<platform::TimelineClip>(art);
    clip.gotoAndStop("freeze");
    auto& face = child<platform::TimelineClip>(clip, "face");
    EXPECT_EQ(labelNames(face),
        (std::vector<std::string> { "straight", "frown", "surprised", "sinister", "closing", "closed" }));
    const int closing = labelFrame(face, "closing");
    const int closed = labelFrame(face, "closed");
    // The shut eye is reached on "closed" itself, so the distance between the labels is the number
    // of closing steps: labels on 31 and 41 would give 10.
    EXPECT_EQ(closed - closing, TvFace::CLOSING_FRAMES);
    // The closed frame counts as the first of the opening ones, hence the + 1: with "closed" on 41
    // and 50 frames in all the result is 10.
    EXPECT_EQ(face.totalFrames() - closed + 1, TvFace::OPENING_FRAMES);
    // The two checks above would still pass if the art and the constants changed together; the
    // literal numbers catch that.
    EXPECT_EQ(TvFace::CLOSING_FRAMES, 10);
    EXPECT_EQ(TvFace::OPENING_FRAMES, 10);

    // Tinted flat green, the eye shows green while open and none of it once shut.
    auto& eye = child<platform::DisplayObject>(face, "eyeColour");
    eye.setColorTransform(platform::ColorTransform::solid(0x00FF00));
    // Moves the face to the frame, renders the TV clip around it and counts green pixels on the
    // right-hand screen. The face stays on the last frame asked for.
    auto greenPixels = [&](int frame) {
        face.gotoAndStop(frame);
        const auto image = render(clip, STAGE_CENTRE, 2);
        int count = 0;
        const int left = static_cast<int>(2 * (TV_SCREEN_RIGHT.x - TV_SCREEN_HALF_WIDTH));
        const int top = static_cast<int>(2 * (TV_SCREEN_RIGHT.y - TV_SCREEN_HALF_HEIGHT));
        // At scale 2 the full screen is 2 x 2 half heights tall and, likewise, 2 x 2 half widths
        // wide.
        for (int y = top; y < top + 4 * TV_SCREEN_HALF_HEIGHT; ++y) {
            for (int x = left; x < left + 4 * TV_SCREEN_HALF_WIDTH; ++x) {
                const std::uint32_t p = image->getPixel32(x, y);
                const int r = (p >> 16) & 0xFF;
                const int g = (p >> 8) & 0xFF;
                // Green has to be strong and well ahead of red, so white does not count: 255 is
                // not above 255 + 80.
                count += g > 120 && g > r + 80 ? 1 : 0;
            }
        }
        return count;
    };
    const int open = greenPixels(1);
    EXPECT_GT(open, 200);
    EXPECT_LT(greenPixels(closing + TvFace::CLOSING_FRAMES / 2), open);
    EXPECT_EQ(greenPixels(closed), 0);
    // The last opening frame may fall slightly short of fully open: with 250 green pixels at the
    // start, more than 225 are needed.
    EXPECT_GT(greenPixels(face.totalFrames()), open * 9 / 10);
}

TEST(TvArt, SmashOverlayLastsOneToTwoSecondsOverTheRightScreen)
{
    const auto art = create("TVSmashed");
    auto& clip = as<platform::TimelineClip>(art);
    // There is one interval fewer than there are frames, so at 30 a second 31 frames last 1 s and
    // 61 last 2 s.
    const double seconds = (clip.totalFrames() - 1) / 30.0;
    EXPECT_GE(seconds, 1);
    EXPECT_LE(seconds, 2);
    clip.gotoAndStop(8);
    // On this frame the overlay has to spread to both sides of the screen's centre, across and
    // down.
    const platform::Rect bounds = onStage(clip, STAGE_CENTRE);
    EXPECT_LT(bounds.x, TV_SCREEN_RIGHT.x);
    EXPECT_GT(bounds.right(), TV_SCREEN_RIGHT.x);
    EXPECT_LT(bounds.y, TV_SCREEN_RIGHT.y);
    EXPECT_GT(bounds.bottom(), TV_SCREEN_RIGHT.y);
}

// `clip` and `text` are checked by a cast, while `any` asks only that the child exists.
enum class Kind { clip, shape, text, any };

struct NamedChild {
    const char* name;
    Kind kind;
};

// One symbol and what it must hold. A false `timeline` means that the symbol must not be a clip,
// rather than that it need not be one, and its labels are then not compared.
struct Required {
    const char* name;
    bool timeline;
    std::vector<std::string> labels;
    std::vector<NamedChild> children;
};

// The table is built on the first call and kept until the program ends, so both catalogue tests
// can hold references into it.
const std::vector<Required>& requiredSymbols()
{
    static const std::vector<std::string> tvLabels { "welcome", "gameover", "glowball", "golfball", "invisiball",
        "goldenball", "glare", "nostumps", "bigstumps", "superbat", "hidden", "evileye", "superball" };
    static const std::vector<std::string> zoom { "zoomIn", "freeze", "zoomOut" };
    static const std::vector<Required> table {
        { "Cut0", true, {}, {} },
        { "Glance0", true, {}, {} },
        { "Hook0", true, {}, {} },
        { "Offdrive0", true, {}, {} },
        { "Pull0", true, {}, {} },
        { "Swab0", true, {}, {} },
        { "Sweep0", true, {}, {} },
        { "Stance", true, { "tap", "lift" }, {} },
        { "Wave", true, {}, {} },
        { "BatsmanShadow", false, {}, {} },
        { "TVScreenLeft", false, {}, {} },
        { "TVScreenRight", false, {}, {} },
        { "TVImagesLeft", true, tvLabels, {} },
        { "TVImagesRight", true, tvLabels, {} },
        { "ShotScoreLeft", true, { "static" }, { { "scoreHolder", Kind::clip } } },
        { "ShotScoreRight", true, { "static" }, { { "scoreHolder", Kind::clip } } },
        { "ShotScoreGoldenLeft", true, { "static" }, { { "scoreHolder", Kind::clip } } },
        { "ShotScoreGoldenRight", true, { "static" }, { { "scoreHolder", Kind::clip } } },
        { "VaridovuzeTVLeft", true, zoom, { { "face", Kind::clip } } },
        { "VaridovuzeTVRight", true, zoom, { { "face", Kind::clip } } },
        { "VaridovuzeTVLeftBlackout", true, zoom, { { "face", Kind::clip } } },
        { "VaridovuzeTVRightBlackout", true, zoom, { { "face", Kind::clip } } },
        { "TVSmashed", true, {}, {} },
        { "HudLeftScore", false, {},
            { { "level", Kind::text }, { "score", Kind::text }, { "background", Kind::any } } },
        { "HudLeftScoreHigh", true, {}, {} },
        { "HudLeftLives", false, {}, { { "cross1", Kind::clip }, { "cross2", Kind::clip }, { "cross3", Kind::clip } } },
        { "HudRightSpeed", false, {}, { { "bar", Kind::any } } },
        { "HudRightTime", false, {}, { { "time", Kind::text } } },
        { "RemovePlayer1", true, {}, {} },
        { "RemovePlayer2", true, {}, {} },
        { "AddPlayer1", true, {}, {} },
        { "AddPlayer2", true, {}, {} },
    };
    return table;
}

TEST(BatsmanTvHudCatalogue, HoldsEverySymbolWithItsNamedChildrenAndLabels)
{
    const ArtCatalogue& catalogue = ArtCatalogue::standard();
    for (const Required& required : requiredSymbols()) {
        SCOPED_TRACE(required.name);
        ASSERT_TRUE(catalogue.has(required.name));
        const auto symbol = catalogue.create(required.name);
        const auto* clip = dynamic_cast<const platform::TimelineClip*>(symbol.get());
        // A mismatch leaves the whole test at this row; the trace above tells which symbol it was.
        ASSERT_EQ(clip != nullptr, required.timeline);
        if (clip != nullptr) {
            EXPECT_EQ(labelNames(*clip), required.labels);
        }
        for (const NamedChild& expected : required.children) {
            // The cast is to a reference, so a symbol that should have named children but is no
            // container throws and fails the test.
            const auto& container = dynamic_cast<const platform::DisplayObjectContainer&>(*symbol);
            const platform::DisplayObject* found = container.getChildByName(expected.name);
            ASSERT_NE(found, nullptr) << expected.name;
            if (expected.kind == Kind::clip) {
                EXPECT_NE(dynamic_cast<const platform::TimelineClip*>(found), nullptr) << expected.name;
            }
            if (expected.kind == Kind::text) {
                EXPECT_NE(dynamic_cast<const platform::TextField*>(found), nullptr) << expected.name;
            }
            // The same object on every frame.
            if (auto* timeline = dynamic_cast<platform::TimelineClip*>(symbol.get())) {
                // The child is looked up again on the last frame and compared by address, because
                // code that keeps a pointer to it must not be left with an outdated one.
                timeline->gotoAndStop(timeline->totalFrames());
                EXPECT_EQ(container.getChildByName(expected.name), found) << expected.name;
            }
        }
    }
}

// Frames meant to show nothing.
bool meantEmpty(const std::string& name, const platform::TimelineClip& clip)
{
    // The answer depends on the frame on show, so the clip must already stand on the frame being
    // judged. For these three clips only the last frame counts as empty, and there the pixel check
    // is turned round to demand that nothing is drawn.
    return clip.currentFrame() == clip.totalFrames()
        && (name == "HudLeftScoreHigh" || name == "RemovePlayer2" || name == "AddPlayer2");
}

TEST(BatsmanTvHudCatalogue, EverySymbolRendersAtPhoneAndLargeScreenScales)
{
    for (const Required& required : requiredSymbols()) {
        SCOPED_TRACE(required.name);
        const auto symbol = create(required.name);
        auto* clip = dynamic_cast<platform::TimelineClip*>(symbol.get());
        // A symbol that is no clip is drawn once, and its 1 is not used as a frame. A label on
        // frame 1, such as "zoomIn", puts a duplicate in the list, which just repeats a check.
        std::vector<int> frames { 1 };
        if (clip != nullptr) {
            for (const platform::FrameLabel& label : clip->currentLabels())
                frames.push_back(label.frame);
            frames.push_back(clip->totalFrames() / 2);
            frames.push_back(clip->totalFrames());
        }
        for (int frame : frames) {
            if (clip != nullptr)
                clip->gotoAndStop(frame);
            const platform::Rect bounds = symbol->getBounds();
            const bool empty = clip != nullptr && meantEmpty(required.name, *clip);
            if (!empty) {
                ASSERT_FALSE(bounds.isEmpty()) << "frame " << frame;
            }
            for (double scale : { 1.0, 2.6 }) {
                // Shifting by the negative corner of the bounds puts the art's top left on pixel
                // 0, 0 wherever its registration point is. The size is kept at 1 or more, so that
                // an empty frame still has an image to examine.
                const auto image = render(*symbol, { -bounds.x, -bounds.y }, scale,
                    { 0, 0, std::max(1.0, bounds.width), std::max(1.0, bounds.height) });
                int opaque = 0;
                // Every second pixel each way is enough to tell drawn from empty. Any alpha above
                // 0 counts, so translucent pixels do too.
                for (int y = 0; y < image->height(); y += 2) {
                    for (int x = 0; x < image->width(); x += 2)
                        opaque += (image->getPixel32(x, y) >> 24) > 0 ? 1 : 0;
                }
                if (empty) {
                    EXPECT_EQ(opaque, 0) << "frame " << frame << " at scale " << scale;
                } else {
                    EXPECT_GT(opaque, 0) << "frame " << frame << " at scale " << scale;
                }
            }
        }
    }
}

TEST(HudArt, ScorePanelReadsDownAndRightAndFitsTheLongestScore)
{
    const auto art = create("HudLeftScore");
    const platform::Rect bounds = art->getBounds();
    EXPECT_GE(bounds.x, 0);
    EXPECT_GE(bounds.y, 0);
    auto& score = child<platform::TextField>(*art, "score");
    auto& level = child<platform::TextField>(*art, "level");
    // The largest unsigned 32-bit number, written with separators.
    score.setText("4,294,967,295");
    level.setText("12.0");
    // The 4 is room kept free in the field beyond the measured width of the text.
    EXPECT_LE(score.textWidth() + 4, score.width());
    EXPECT_LE(level.textWidth() + 4, level.width());
    // Legible on a phone: 12 art units are about 20 pixels on a 720-pixel-high screen.
    EXPECT_GE(score.defaultTextFormat().size, 12);
    EXPECT_GE(level.defaultTextFormat().size, 12);
    // All three boxes are taken in the parent's coordinates, so they can be compared with one
    // another.
    const platform::Rect panel = child<platform::DisplayObject>(*art, "background").boundsInParent();
    for (const platform::TextField* field : { &score, &level }) {
        const platform::Rect box = field->boundsInParent();
        EXPECT_GE(box.x, panel.x);
        EXPECT_LE(box.right(), panel.right());
        EXPECT_GE(box.y, panel.y);
        EXPECT_LE(box.bottom(), panel.bottom());
    }

    // Tinted flat green, the panel is still a panel and the white score still reads on it.
    child<platform::DisplayObject>(*art, "background").setColorTransform(platform::ColorTransform::solid(0x00CA00));
    score.setText("888");
    const auto image = render(*art, { 0, 0 }, 1, { 0, 0, 200, 50 });
    // Read 30 units right of the panel's corner and 4 below it. Strong green with little red shows
    // the tint; a white digit at this point would fail the red check.
    const std::uint32_t inside = image->getPixel32(static_cast<int>(panel.x + 30), static_cast<int>(panel.y + 4));
    EXPECT_GT((inside >> 8) & 0xFF, 150u);
    EXPECT_LT((inside >> 16) & 0xFF, 60u);
}

TEST(HudArt, HighScoreBurstSurroundsThePanelAndEndsEmpty)
{
    const auto art = create("HudLeftScoreHigh");
    auto& clip = as<platform::TimelineClip>(art);
    EXPECT_GT(clip.totalFrames(), 10);
    const platform::Rect panel = create("HudLeftScore")->getBounds();
    clip.gotoAndStop(3);
    const platform::Rect burst = clip.getBounds();
    EXPECT_LE(burst.x, panel.x);
    EXPECT_GE(burst.right(), panel.right());
    EXPECT_GE(burst.bottom(), panel.bottom());
    clip.gotoAndStop(clip.totalFrames());
    EXPECT_TRUE(clip.getBounds().isEmpty());
    // The view starts 60 units left of and above the origin and covers x from -60 to 260, so
    // remains of the burst outside the panel are found as well.
    const auto image = render(clip, { 0, 0 }, 1, { -60, -60, 320, 160 });
    for (int y = 0; y < image->height(); y += 3) {
        for (int x = 0; x < image->width(); x += 3)
            ASSERT_EQ(image->getPixel32(x, y) >> 24, 0u);
    }
}

TEST(HudArt, LivesStandBesideTheScoreWithACrossForEachLife)
{
    const auto lives = create("HudLeftLives");
    const auto score = create("HudLeftScore");
    EXPECT_GE(lives->getBounds().x, score->getBounds().right());
    std::vector<platform::Rect> crosses;
    for (const char* name : { "cross1", "cross2", "cross3" }) {
        auto& cross = child<platform::TimelineClip>(*lives, name);
        // Each cross runs on a timeline of its own, so one can be moved without the others or the
        // panel.
        EXPECT_FALSE(cross.followsParent()) << name;
        cross.gotoAndStop(cross.totalFrames());
        const auto full = render(cross, { 0, 0 }, 1, { 0, 0, 260, 50 });
        cross.gotoAndStop(1);
        EXPECT_FALSE(render(cross, { 0, 0 }, 1, { 0, 0, 260, 50 })->equals(*full)) << name;
        // Returned to the last frame because the bounds are wanted with the cross complete, not as
        // it begins.
        cross.gotoAndStop(cross.totalFrames());
        crosses.push_back(cross.boundsInParent());
    }
    // Each over a life of its own, inside the panel.
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        EXPECT_GE(crosses[i].x, lives->getBounds().x);
        EXPECT_LE(crosses[i].right(), lives->getBounds().right());
        // The left edges of any two crosses are more than 10 units apart, so no two mark the same
        // life.
        for (std::size_t j = i + 1; j < crosses.size(); ++j)
            EXPECT_GT(std::abs(crosses[i].x - crosses[j].x), 10);
    }
}

TEST(HudArt, RightPanelsLeaveThePauseCornerAndGrowTheBarFromItsEnd)
{
    const auto speed = create("HudRightSpeed");
    const platform::Rect bounds = speed->getBounds();
    // These panels extend to the left of their registration point, into negative x. A right edge
    // at -40 or less leaves the last 40 units of the corner free.
    EXPECT_LE(bounds.right(), -40);
    EXPECT_GE(bounds.y, 0);
    // The pause button shares the corner in normal play: the panel ends before it begins.
    const platform::Rect pause = create("PauseButton")->getBounds();
    // The bounds are compared as they stand, which holds only while the button and the panel are
    // registered at the same corner.
    EXPECT_LE(bounds.right(), pause.x);
    auto& bar = child<platform::DisplayObject>(*speed, "bar");
    // The bar starts at 0 in its own coordinates, so scaling its width keeps that end in place and
    // moves only the other.
    EXPECT_NEAR(bar.getBounds().x, 0, 0.01);
    EXPECT_GT(bar.getBounds().width, 60);

    const auto time = create("HudRightTime");
    const platform::Rect clock = time->getBounds();
    EXPECT_LE(clock.right(), 0);
    EXPECT_GE(clock.y, 0);
    // In the pause button's corner, beside the speed panel.
    EXPECT_GT(clock.right(), -40);
    // The clock begins no earlier than the speed panel ends, so both can be shown at once without
    // overlapping.
    EXPECT_GE(clock.x, bounds.right());
    auto& field = child<platform::TextField>(*time, "time");
    field.setText("60");
    EXPECT_LE(field.textWidth() + 4, field.width());
    EXPECT_GE(field.defaultTextFormat().size, 12);
}

// The swap clips are registered on the centre line at the top of the stage. Rendered here, they
// can be compared pixel for pixel with a stance rendered at BATSMAN_FEET.
const NativePoint SWAP_ORIGIN { STAGE_MIRROR_X, 0 };

TEST(PlayerSwapArt, ClipsFitTheirTimesAtFifteenFramesASecond)
{
    // Counts the intervals between frames: 16 frames at 15 a second last 1.0 s and 31 last 2.0 s.
    auto seconds = [](const char* name) {
        const auto art = create(name);
        return (as<platform::TimelineClip>(art).totalFrames() - 1) / 15.0;
    };
    // The spark sounds 1 s in and the clip ends within 1.5 s.
    EXPECT_GE(seconds("RemovePlayer1"), 1.0);
    EXPECT_LE(seconds("RemovePlayer1"), 1.5);
    EXPECT_LT(seconds("RemovePlayer2"), 2.0);
    EXPECT_GE(seconds("AddPlayer1"), 1.6);
    EXPECT_LE(seconds("AddPlayer1"), 2.0);
    EXPECT_LE(seconds("AddPlayer2"), 1.1);
}

TEST(PlayerSwapArt, StrikeCoversTheBatsmanAndTheArrivalEndsInTheStance)
{
    // The image holds its own pixels, so the clip it was drawn from need not be kept.
    const auto stance = render(*create("Stance"), BATSMAN_FEET);

    const auto strike = create("RemovePlayer1");
    auto& strikeClip = as<platform::TimelineClip>(strike);
    strikeClip.gotoAndStop(strikeClip.totalFrames());
    const auto flash = render(strikeClip, SWAP_ORIGIN);
    int covered = 0;
    int figure = 0;
    for (int y = 0; y < 410; y += 2) {
        for (int x = 300; x < 600; x += 2) {
            // Only places where the batsman draws something have to be hidden; his soft edges
            // count as part of him.
            if ((stance->getPixel32(x, y) >> 24) == 0)
                continue;
            ++figure;
            // The flash must be fully opaque on the pixel, as a translucent one would let him show
            // through during the swap.
            covered += (flash->getPixel32(x, y) >> 24) == 0xFF ? 1 : 0;
        }
    }
    // Without this, an empty stance would pass the next check with 0 equal to 0.
    EXPECT_GT(figure, 1000);
    EXPECT_EQ(covered, figure);

    const auto arrival = create("AddPlayer1");
    auto& arrivalClip = as<platform::TimelineClip>(arrival);
    arrivalClip.gotoAndStop(arrivalClip.totalFrames());
    EXPECT_TRUE(render(arrivalClip, SWAP_ORIGIN)->equals(*stance));
    arrivalClip.gotoAndStop(arrivalClip.totalFrames() / 2);
    // Halfway through, the picture must still differ, so a clip that merely shows the stance from
    // the start fails.
    EXPECT_FALSE(render(arrivalClip, SWAP_ORIGIN)->equals(*stance));

    // The vanishing batsman starts where the real one stood.
    const auto vanish = create("RemovePlayer2");
    auto& vanishClip = as<platform::TimelineClip>(vanish);
    vanishClip.gotoAndStop(6);
    const auto early = render(vanishClip, SWAP_ORIGIN);
    // Any visible pixel at the head will do, since he may already be partly transparent by this
    // frame.
    EXPECT_GT(alphaAt(*early, BATSMAN_HEAD), 0u);
}

} // namespace
} // namespace zorvath::art
