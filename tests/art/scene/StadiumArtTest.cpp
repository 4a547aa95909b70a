/*
 * Checks the stadium's art symbols by building them from the shared catalogue, stepping their
 * timelines and measuring the pixels they draw. Tests obtain an object from `create`, view it
 * through `asClip` when they need its frames or children, then render it and reduce the image to a
 * peak alpha or a count of pixels that are not opaque. `renderAsScreen` reproduces the placement
 * on a real screen, while `renderCentred` frames the object's own bounds. A clip keeps its frame
 * and texts between renders, so each test sets them before it draws. The symbol table drives the
 * checks that run over the whole set.
 */
#include "art/ArtCatalogue.h"
#include "art/SceneAnchors.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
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

using platform::BitmapData;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Matrix;
using platform::Rect;
using platform::TimelineClip;

constexpr double NATIVE_WIDTH = 888;
constexpr double NATIVE_HEIGHT = 410;
constexpr double SAFE_WIDTH = 547;
// Left edge of the safe strip in native units: (888 - 547) / 2 = 170.5, so the strip runs from
// 170.5 to 717.5.
constexpr double SAFE_LEFT = (NATIVE_WIDTH - SAFE_WIDTH) / 2;

// Selects both the child names to look up and the type they must have: beams are timelines
// themselves, holders are containers with a `textField` inside.
enum class Children { none, beams, fourHolders, twoHolders };

struct SymbolEntry {
    const char* name;
    Children children;
};

// Every symbol of the stadium's backgrounds, lighting, crowd effects and banner, with what code
// reaches inside it. None of them has frame labels.
constexpr SymbolEntry SYMBOLS[] = {
    { "Background", Children::none },
    { "Spotlights", Children::none },
    { "Blackout", Children::none },
    { "SpotlightFlare", Children::none },
    { "Floodlights", Children::none },
    { "Laser", Children::none },
    { "Glare", Children::none },
    { "Cameras", Children::none },
    { "Searchlights", Children::beams },
    { "AnimatedTiersBase", Children::none },
    { "AnimatedTiersAnimation", Children::fourHolders },
    { "AnimatedTiersStatic", Children::twoHolders },
};

std::vector<std::string> childNames(Children children)
{
    switch (children) {
    case Children::none:
        return {};
    case Children::beams:
        return { "light1", "light2", "light3", "light4" };
    case Children::fourHolders:
        return { "textField1", "textField2", "textField3", "textField4" };
    case Children::twoHolders:
        return { "textField1", "textField2" };
    }
    // Reached only by a value outside the enumerators; it then counts as having no named children.
    return {};
}

std::unique_ptr<DisplayObject> create(const std::string& name)
{
    return ArtCatalogue::standard().create(name);
}

// The reference borrows the caller's object, so the owning pointer must outlive it. An object of
// another type throws, which fails the running test.
TimelineClip& asClip(DisplayObject& object)
{
    auto* clip = dynamic_cast<TimelineClip*>(&object);
    if (clip == nullptr)
        throw std::runtime_error("not a timeline");
    return *clip;
}

// The object drawn into an image of `width` x `height` pixels at `scale`, the centre of its bounds
// in the middle of the image.
std::unique_ptr<BitmapData> renderCentred(const DisplayObject& object, double scale, int width, int height)
{
    const Rect bounds = object.getBounds();
    const double cx = bounds.x + bounds.width / 2;
    const double cy = bounds.y + bounds.height / 2;
    auto image = std::make_unique<BitmapData>(width, height);
    // The translation takes the scaled centre off the image's centre, so a centre of 50 at scale 2
    // in a 300 wide image gives 150 - 100 = 50, and 50 * 2 + 50 lands on 150.
    image->draw(object, Matrix { scale, 0, 0, scale, width / 2.0 - cx * scale, height / 2.0 - cy * scale },
        platform::RenderQuality::medium);
    return image;
}

// The object drawn as a screen of this size shows it: the art's native stage centred and scaled to
// fit the always-visible area, as the game places its layers.
std::unique_ptr<BitmapData> renderAsScreen(
    const DisplayObject& object, double nativeX, double nativeY, int width, int height)
{
    // The smaller ratio wins, so the safe width and the full native height both fit. At 711 x 200
    // the height decides (200 / 410 = 0.488) and the spare width shows more art at the sides; at
    // 250 x 200 the width decides (250 / 547 = 0.457) and a little more shows above and below.
    const double scale = std::min(width / SAFE_WIDTH, height / NATIVE_HEIGHT);
    const double offsetX = (width - NATIVE_WIDTH * scale) / 2;
    const double offsetY = (height - NATIVE_HEIGHT * scale) / 2;
    auto image = std::make_unique<BitmapData>(width, height);
    image->draw(object, Matrix { scale, 0, 0, scale, offsetX + nativeX * scale, offsetY + nativeY * scale },
        platform::RenderQuality::medium);
    return image;
}

// Highest alpha from 0 to 255 on a grid of every second pixel and row, which is quicker but can
// miss a detail one pixel wide. A result of 0 therefore speaks for the sampled pixels only.
int maxAlpha(const BitmapData& image)
{
    int result = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            result = std::max(result, static_cast<int>(image.getPixel32(x, y) >> 24));
    }
    return result;
}

// Reads every pixel, unlike `maxAlpha`, because a single gap matters here. Partly transparent
// pixels count too.
int transparentPixels(const BitmapData& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.getPixel32(x, y) >> 24) < 255;
    }
    return count;
}

TEST(StadiumArt, EverySymbolIsRegisteredWithItsNamedChildrenAndNoLabels)
{
    for (const SymbolEntry& entry : SYMBOLS) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(ArtCatalogue::standard().has(entry.name));
        const auto symbol = create(entry.name);
        auto& clip = asClip(*symbol);
        EXPECT_TRUE(clip.currentLabels().empty());
        for (const std::string& child : childNames(entry.children)) {
            SCOPED_TRACE(child);
            DisplayObject* found = clip.getChildByName(child);
            ASSERT_NE(found, nullptr);
            // The same object on every frame of the parent.
            for (int frame : { clip.totalFrames(), 1, clip.totalFrames() / 2 + 1 }) {
                // Visits the last frame, then the first, then one past the middle, so the child
                // has to survive jumps both backwards and forwards. Code that keeps a pointer to
                // it depends on that.
                clip.gotoAndStop(frame);
                EXPECT_EQ(clip.getChildByName(child), found);
            }
            if (entry.children == Children::beams) {
                EXPECT_NE(dynamic_cast<TimelineClip*>(found), nullptr);
            } else {
                auto* holder = dynamic_cast<DisplayObjectContainer*>(found);
                ASSERT_NE(holder, nullptr);
                EXPECT_NE(dynamic_cast<platform::TextField*>(holder->getChildByName("textField")), nullptr);
            }
        }
    }
}

TEST(StadiumArt, CameraFlashesLastAtMostTheirShowingAndEndEmpty)
{
    const auto cameras = create("Cameras");
    auto& clip = asClip(*cameras);
    // Frame 1 shows at time zero, so n frames span n - 1 steps at 30 a second: 85 frames give 84 /
    // 30 = 2.8 and pass, 86 do not.
    EXPECT_LE((clip.totalFrames() - 1) / 30.0, 2.8);
    clip.gotoAndStop(clip.totalFrames() / 3);
    EXPECT_GT(maxAlpha(*renderCentred(clip, 0.4, 700, 300)), 0);
    clip.gotoAndStop(clip.totalFrames());
    // 444, 205 is half of 888 x 410, which puts the clip's origin at the native centre. The widest
    // screen is used so that flashes far out at the sides would show as well.
    EXPECT_EQ(maxAlpha(*renderAsScreen(clip, 444, 205, 711, 200)), 0);
}

TEST(StadiumArt, SearchlightBeamsShareOneCountLoopAndHoldAGoodMiddleFrame)
{
    const auto searchlights = create("Searchlights");
    auto& parent = asClip(*searchlights);
    // The first beam's length is the reference for the others, since one frame number is applied
    // to all four.
    const int frames = asClip(*parent.getChildByName("light1")).totalFrames();
    ASSERT_GE(frames, 2);
    for (const char* name : { "light2", "light3", "light4" })
        EXPECT_EQ(asClip(*parent.getChildByName(name)).totalFrames(), frames) << name;

    // Stepped by code the way the game does, all four to one frame.
    auto stepTo = [&](int frame) {
        for (const char* name : { "light1", "light2", "light3", "light4" })
            asClip(*parent.getChildByName(name)).gotoAndStop(frame);
    };
    stepTo(1);
    const auto first = renderAsScreen(parent, 444, 205, 400, 300);
    stepTo(frames);
    // The last frame repeats the first, so wrapping round shows no jump.
    EXPECT_TRUE(renderAsScreen(parent, 444, 205, 400, 300)->equals(*first));
    // Integer division puts 2 or 3 frames back on frame 1, where the inequality below fails, so a
    // passing loop has at least 4 frames.
    stepTo(frames / 2);
    const auto middle = renderAsScreen(parent, 444, 205, 400, 300);
    EXPECT_GT(maxAlpha(*middle), 100);
    EXPECT_FALSE(middle->equals(*first));
}

TEST(StadiumArt, AnimatedBannerLoopsOntoItsFirstFrame)
{
    const auto banner = create("AnimatedTiersAnimation");
    auto& clip = asClip(*banner);
    ASSERT_GE(clip.totalFrames(), 2);
    for (int i = 1; i <= 4; ++i) {
        auto& holder = dynamic_cast<DisplayObjectContainer&>(*clip.getChildByName("textField" + std::to_string(i)));
        // Set once, before any render, so the images compared below differ only by the frame.
        dynamic_cast<platform::TextField&>(*holder.getChildByName("textField")).setText("GREAT SHOT!");
    }
    clip.gotoAndStop(1);
    const auto first = renderAsScreen(clip, 444, 205, 500, 240);
    EXPECT_GT(maxAlpha(*first), 200);
    clip.gotoAndStop(clip.totalFrames() / 2);
    EXPECT_FALSE(renderAsScreen(clip, 444, 205, 500, 240)->equals(*first));
    clip.gotoAndStop(clip.totalFrames());
    EXPECT_TRUE(renderAsScreen(clip, 444, 205, 500, 240)->equals(*first));
}

TEST(StadiumArt, StillBannerTextsFitThirteenCharactersOnTheStripInsideTheSafeArea)
{
    const auto banner = create("AnimatedTiersStatic");
    const auto base = create("AnimatedTiersBase");
    auto& clip = asClip(*banner);
    // Compared directly with boxes in the banner's coordinates, which relies on both symbols being
    // placed at the same origin.
    const Rect strip = base->getBounds();
    Rect previous;
    for (const char* name : { "textField1", "textField2" }) {
        SCOPED_TRACE(name);
        auto& holder = dynamic_cast<DisplayObjectContainer&>(*clip.getChildByName(name));
        auto& field = dynamic_cast<platform::TextField&>(*holder.getChildByName("textField"));
        field.setText("PERSONAL BEST");
        EXPECT_LE(field.textWidth(), field.width() - 4);
        // The field's bounds are in its holder's coordinates; the holder's matrix carries them
        // into the clip's.
        const Rect box = holder.matrix().mapRect(field.boundsInParent());
        // Native coordinates: the clip's origin is the native centre.
        EXPECT_GE(box.x + 444, SAFE_LEFT);
        EXPECT_LE(box.right() + 444, SAFE_LEFT + SAFE_WIDTH);
        const double middle = box.y + box.height / 2;
        EXPECT_GT(middle, strip.y);
        EXPECT_LT(middle, strip.bottom());
        // The default `previous` is empty, so the first field passes. The second must start at or
        // beyond the first one's right edge: touching is allowed, overlapping is not.
        EXPECT_TRUE(previous.isEmpty() || box.x >= previous.right());
        previous = box;
    }
}

// Screens from 32:9 to 5:4, small so the test stays quick.
struct Screen {
    int width;
    int height;
};
// In order: about 32:9, 16:9, 3:2, 4:3 and 5:4.
constexpr Screen SCREENS[] = { { 711, 200 }, { 356, 200 }, { 300, 200 }, { 267, 200 }, { 250, 200 } };

TEST(StadiumArt, BackgroundsCoverEveryScreenUpTo32By9)
{
    const auto background = create("Background");
    const Rect bounds = background->getBounds();
    // The widest screen shows 711 / 0.488, about 1458 native units, which is some 285 beyond each
    // side of the 888, so 290 covers it. At 5:4 only about 14 units show above and below, well
    // within the 70.
    EXPECT_LE(bounds.x, -290);
    EXPECT_GE(bounds.right(), NATIVE_WIDTH + 290);
    EXPECT_LE(bounds.y, -70);
    EXPECT_GE(bounds.bottom(), NATIVE_HEIGHT + 70);
    for (const char* overlay : { "Spotlights", "Blackout" }) {
        SCOPED_TRACE(overlay);
        const Rect own = create(overlay)->getBounds();
        // These overlays are measured from the native centre instead of its corner, so they need
        // half the widest view, about 729 units, on each side.
        EXPECT_LE(own.x, -730);
        EXPECT_GE(own.right(), 730);
        EXPECT_LE(own.y, -280);
        EXPECT_GE(own.bottom(), 280);
    }
    for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        EXPECT_EQ(transparentPixels(*renderAsScreen(*background, 0, 0, screen.width, screen.height)), 0);
    }
}

TEST(StadiumArt, BackgroundHoldsTheTurfUnderThePitch)
{
    const auto background = create("Background");
    const double scale = 2;
    BitmapData image(static_cast<int>(NATIVE_WIDTH * scale), static_cast<int>(NATIVE_HEIGHT * scale));
    image.draw(*background, Matrix::scaling(scale, scale), platform::RenderQuality::medium);
    // Takes native coordinates and reads the one pixel they scale to. Turf means red more than 30
    // above blue and green less than 8 above red: (180, 150, 100) passes, while (100, 140, 60) is
    // too green.
    auto isTurf = [&](double x, double y) {
        const std::uint32_t p = image.getPixel32(static_cast<int>(x * scale), static_cast<int>(y * scale));
        const int r = (p >> 16) & 0xFF;
        const int g = (p >> 8) & 0xFF;
        const int b = p & 0xFF;
        return r > b + 30 && r + 8 > g;
    };
    // The pitch is narrower or wider by depth, so the far and near edges get their own half
    // widths; together they give the four corners tested below.
    const double farLeft = PITCH_CENTRE_X - PITCH_FAR_HALF_WIDTH;
    const double farRight = PITCH_CENTRE_X + PITCH_FAR_HALF_WIDTH;
    const double nearLeft = PITCH_CENTRE_X - PITCH_NEAR_HALF_WIDTH;
    const double nearRight = PITCH_CENTRE_X + PITCH_NEAR_HALF_WIDTH;
    const NativePoint inside[] = {
        { farLeft, PITCH_FAR_Y },
        { farRight, PITCH_FAR_Y },
        { nearLeft, PITCH_NEAR_Y },
        { nearRight, PITCH_NEAR_Y },
        { PITCH_CENTRE_X, (PITCH_FAR_Y + PITCH_NEAR_Y) / 2 },
        { 423.75, 286.5 },
        { 498.2, 232.2 },
        { 470.45, 215.75 },
        OUTLET_SHADOW,
    };
    for (const NativePoint& point : inside)
        EXPECT_TRUE(isTurf(point.x, point.y)) << point.x << ", " << point.y;
    // Beside the pitch the grass is green.
    EXPECT_FALSE(isTurf(nearLeft - 60, PITCH_NEAR_Y));
    EXPECT_FALSE(isTurf(nearRight + 60, PITCH_NEAR_Y));
}

// The overlays lie over the whole scene, and each is cached as one image of its bounds.
TEST(StadiumArt, LightingOverlaysAreTranslucentAndKeptNearTheView)
{
    for (const char* name : { "SpotlightFlare", "Floodlights", "Laser", "Glare" }) {
        SCOPED_TRACE(name);
        const auto overlay = create(name);
        const int alpha = maxAlpha(*renderAsScreen(*overlay, 444, 205, 356, 200));
        // The lower limit proves that something visible is drawn, the upper one that even the
        // densest sampled spot lets the scene show through.
        EXPECT_GT(alpha, 20);
        EXPECT_LT(alpha, 250);
        const Rect bounds = overlay->getBounds();
        // A 356 x 200 screen shows about 730 x 410 native units, so these limits leave a margin
        // round that view without letting the cached image grow far past it.
        EXPECT_LE(bounds.width, 1000);
        EXPECT_LE(bounds.height, 520);
    }
}

TEST(StadiumArt, EverySymbolRendersAtScaleOneAndTwoPointSix)
{
    for (const SymbolEntry& entry : SYMBOLS) {
        SCOPED_TRACE(entry.name);
        const auto symbol = create(entry.name);
        auto& clip = asClip(*symbol);
        // Tries the four names on every symbol. A missing child gives a null holder and is
        // skipped, so symbols without texts pass through untouched.
        for (int i = 1; i <= 4; ++i) {
            if (auto* holder
                = dynamic_cast<DisplayObjectContainer*>(clip.getChildByName("textField" + std::to_string(i))))
                dynamic_cast<platform::TextField&>(*holder->getChildByName("textField")).setText("WELL PLAYED");
        }
        // The middle frame: the cameras' last frame is meant to be empty.
        clip.gotoAndStop(std::max(1, clip.totalFrames() / 2));
        // Measured after the texts and the frame are set, so the size belongs to what is about to
        // be drawn.
        const Rect bounds = clip.getBounds();
        EXPECT_GT(bounds.width, 0);
        EXPECT_GT(bounds.height, 0);
        for (double scale : { 1.0, 2.6 }) {
            // Large art is drawn whole but kept to a window of its middle.
            const int width = std::min(2000, static_cast<int>(std::ceil(bounds.width * scale)) + 2);
            // The two extra pixels leave room for edges at fractional positions. Art 600 units
            // high at scale 2.6 would need 1562 pixels and is cut to 1200, with its centre still
            // in the middle.
            const int height = std::min(1200, static_cast<int>(std::ceil(bounds.height * scale)) + 2);
            EXPECT_GT(maxAlpha(*renderCentred(clip, scale, width, height)), 0) << "scale " << scale;
        }
    }
}

} // namespace
} // namespace zorvath::art
