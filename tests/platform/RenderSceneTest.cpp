/*
 * Renders small stages to images and checks their pixels. The main method keeps one Renderer
 * across frames, so that its layer cache and its partial redrawing come into play, then compares
 * its image with that of a new Renderer, which has nothing cached; a stale or doubly blended pixel
 * makes the two differ. Scenes stand still for a few frames first so that layers enter the cache,
 * and cachedLayers confirms this where a test depends on it. Further tests cover singular matrices
 * and a drawing that leaves the cairo context in an error state.
 */
#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/HeadlessBackend.h"
#include "platform/Painter.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

using namespace platform;

namespace {

// Pixel counts for one area. A pixel that fits none of the three classes, such as a smoothed edge,
// is not counted, so the sums need not match the area.
struct Coverage {
    int red { 0 };
    int white { 0 };
    int background { 0 };
};

// The area is half open: x 20 and width 40 visit columns 20 to 59. Red and white allow for
// blending by threshold, while background must match the opaque stage colour exactly.
Coverage count(const BitmapData& image, Rect area)
{
    Coverage c;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            const std::uint32_t p = image.getPixel32(x, y);
            const int r = (p >> 16) & 0xFF;
            const int g = (p >> 8) & 0xFF;
            const int b = p & 0xFF;
            c.red += r > 200 && g < 60 && b < 60;
            c.white += r > 200 && g > 200 && b > 200;
            c.background += p == 0xFF101830u;
        }
    }
    return c;
}

// Objects of every kind whose matrix is singular, beneath a red square over the whole stage.
class FlattenedUnderRed {
public:
    // The group is flattened as a container with an unflattened child inside, so the child too
    // must vanish. The red square is added last: if an object beneath it upset the drawing state,
    // the red would be missing.
    explicit FlattenedUnderRed(const Matrix& flat)
    {
        shape.graphics().fillRect(0, 0, 20, 10, 0x0000FF);
        text.setText("flat");
        DisplayObject* const flattened[] = { &shape, &picture, &text, &group };
        for (DisplayObject* object : flattened) {
            object->setScaleX(flat.a);
            object->setScaleY(flat.d);
            object->setRotation(flat.b);
            stage.addChild(*object);
        }
        inner.graphics().fillRect(0, 0, 20, 10, 0x00FF00);
        group.addChild(inner);
        top.graphics().fillRect(0, 0, 20, 10, 0xFF0000);
        stage.addChild(top);
    }

    Stage stage { 20, 10 };
    Shape shape;
    Bitmap picture { std::make_shared<BitmapData>(20, 10, 0xFF00FF00) };
    TextField text;
    DisplayObjectContainer group;
    Shape inner;
    Shape top;
};

// Scale x, scale y and rotation (in a, d and b) that leave nothing to draw.
const Matrix FLAT[] = {
    { 0, 0, 0, 1, 0, 0 },
    { 1, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0 },
    { 1e-200, 0, 0, 1e-200, 0, 0 },
    { std::numeric_limits<double>::quiet_NaN(), 0, 0, 1, 0, 0 },
    { 0, 30, 0, 1, 0, 0 },
};

} // namespace

TEST(RenderScene, PngShowsWhatIsWhere)
{
    Stage stage(160, 90);
    stage.setColor(0x101830);
    stage.setQuality(RenderQuality::medium);

    Shape disc;
    // The centre is the shape's own origin, so the disc covers 20..60 by 25..65 on the stage, the
    // area counted below.
    disc.graphics().fillCircle(0, 0, 20, 0xFF0000);
    disc.setX(40);
    disc.setY(45);
    stage.addChild(disc);

    auto tile = std::make_shared<BitmapData>(30, 30, 0xFFFFFFFF);
    Bitmap picture(tile);
    picture.setX(110);
    picture.setY(10);
    stage.addChild(picture);

    Shape hidden;
    hidden.graphics().fillRect(0, 0, 160, 90, 0x00FF00);
    // Added after the disc and the picture, this would cover both in green if visibility were
    // ignored.
    hidden.setVisible(false);
    stage.addChild(hidden);

    TextField label;
    TextFormat format;
    format.size = 14;
    format.color = 0xFFFFFF;
    label.setDefaultTextFormat(format);
    label.setAutoSize(TextAutoSize::left);
    label.setText("SCORE");
    label.setX(100);
    label.setY(60);
    stage.addChild(label);

    HeadlessBackend backend(stage);
    const TempDirectory directory;
    const auto path = directory.path() / "render-scene.png";
    backend.writePng(path.string());
    ASSERT_TRUE(std::filesystem::exists(path));

    // Loading the file with cairo itself proves it is a readable PNG and not just that something
    // was written; the surface is owned here and must be destroyed.
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 160);
    EXPECT_EQ(cairo_image_surface_get_height(png), 90);
    cairo_surface_destroy(png);

    const BitmapData& image = backend.render();
    const Coverage discArea = count(image, { 20, 25, 40, 40 });
    EXPECT_GT(discArea.red, 1000); // a circle fills π/4 of its square: about 1250
    EXPECT_LT(discArea.red, 1400);
    EXPECT_EQ(count(image, { 110, 10, 30, 30 }).white, 900);
    // Glyph shapes depend on the fonts installed, so the text gets just a low bound; the unscaled
    // picture above must give its full 30 by 30.
    EXPECT_GT(count(image, { 100, 60, 60, 30 }).white, 30);
    EXPECT_EQ(count(image, { 0, 0, 15, 90 }).background, 15 * 90) << "nothing drawn at the left edge";
    EXPECT_EQ(backend.pixel(40, 45), 0xFFFF0000u);
}

TEST(RenderScene, FramesDrawnFromTheCacheShowEveryChange)
{
    Stage stage(40, 10);
    DisplayObjectContainer layer;
    Shape floor;
    floor.graphics().fillRect(0, 0, 10, 10, 0xFF0000);
    layer.addChild(floor);
    auto canvas = std::make_shared<BitmapData>(10, 10, 0xFF00FF00);
    Bitmap trail(canvas);
    trail.setX(10);
    layer.addChild(trail);
    Shape moving;
    moving.graphics().fillRect(0, 0, 10, 10, 0xFFFFFF);
    moving.setX(20);
    stage.addChild(layer);
    stage.addChild(moving);

    Renderer renderer;
    // The square stands at 20, 30, then 20 again, so the last frame must show white at x 25 and
    // the black stage at x 35, with no trace of the middle frame.
    for (int frame = 0; frame < 3; ++frame) {
        moving.setX(20 + frame % 2 * 10);
        renderer.render(stage);
    }
    EXPECT_GE(renderer.cachedLayers(), 4u) << "the stage, the layer, the floor and the trail stood still";
    EXPECT_EQ(renderer.render(stage).getPixel32(25, 5), 0xFFFFFFFFu);
    EXPECT_EQ(renderer.render(stage).getPixel32(35, 5), 0xFF000000u) << "where the moving square was";

    struct Change {
        const char* what;
        std::function<void()> make;
        int x;
        std::uint32_t expected;
    };
    // The changes add up, and x 5 looks at the floor, x 15 at the trail. Once the trail is hidden,
    // x 15 shows the stage, which is why the stage colour is read there.
    const Change changes[] = {
        { "new drawing", [&] { floor.graphics().clear().fillRect(0, 0, 10, 10, 0x0000FF); }, 5, 0xFF0000FF },
        { "canvas changed in place", [&] { canvas->fillRect(canvas->rect(), 0xFFFFFF00); }, 15, 0xFFFFFF00 },
        { "tint of a parent", [&] { layer.setColorTransform(ColorTransform::solid(0x00FFFF)); }, 5, 0xFF00FFFF },
        { "hidden", [&] { trail.setVisible(false); }, 15, 0xFF000000 },
        { "stage colour", [&] { stage.setColor(0x808080); }, 15, 0xFF808080 },
    };
    for (const Change& change : changes) {
        // Brings the image up to date first, so that the change is the one difference the next
        // frame has to notice.
        renderer.render(stage);
        change.make();
        EXPECT_EQ(renderer.render(stage).getPixel32(change.x, 5), change.expected) << change.what;
    }
}

TEST(RenderScene, CachedFramesMatchAFreshRenderAfterEveryChange)
{
    Stage stage(60, 30);
    DisplayObjectContainer outer;
    DisplayObjectContainer inner;
    Shape back;
    back.graphics().fillRect(0, 0, 20, 20, 0x00FF00);
    Shape front;
    front.graphics().fillRect(5, 5, 20, 20, 0x0000FF);
    inner.addChild(back);
    inner.addChild(front);
    outer.addChild(inner);
    stage.addChild(outer);
    TextField label;
    label.setText("Hi");
    label.setX(30);
    stage.addChild(label);
    auto white = std::make_shared<BitmapData>(10, 10, 0xFFFFFFFF);
    auto cyan = std::make_shared<BitmapData>(10, 10, 0xFF00FFFF);
    Bitmap picture(white);
    picture.setX(45);
    stage.addChild(picture);

    // Some rows undo an earlier one, which also tests the way back to a former state. The two
    // squares overlap from 5 to 20, so swapping their order changes pixels.
    const std::pair<const char*, std::function<void()>> changes[] = {
        { "alpha", [&] { inner.setAlpha(0.5); } },
        { "alpha back", [&] { inner.setAlpha(1); } },
        { "hidden", [&] { back.setVisible(false); } },
        { "shown", [&] { back.setVisible(true); } },
        { "tint", [&] { outer.setColorTransform(ColorTransform::solid(0xFF00FF)); } },
        { "child order", [&] { inner.setChildIndex(back, 1); } },
        { "nested move", [&] { front.setX(7); } },
        { "text", [&] { label.setText("Yo there"); } },
        { "image swap", [&] { picture.setBitmapData(cyan); } },
        { "image cleared", [&] { picture.setBitmapData(nullptr); } },
        { "removed", [&] { outer.removeChild(inner); } },
        { "added", [&] { outer.addChild(inner); } },
    };
    Renderer renderer;
    for (const auto& [what, make] : changes) {
        renderer.render(stage);
        renderer.render(stage);
        make();
        // The cache takes a run only after it stood still for a frame: the second frame is the one at risk.
        for (int frame = 0; frame < 3; ++frame) {
            const BitmapData& cached = renderer.render(stage);
            Renderer fresh;
            EXPECT_TRUE(cached.equals(fresh.render(stage))) << what << ", frame " << frame << " after it";
        }
    }
}

// A clip at 30 frames a second stands still every other frame. Taken into the cache on each
// still frame, it would have every layer above it drawn again over the whole stage; it joins the
// cache only once it has stood still for a while, and every frame still shows each change. A
// layer that changed once, as new art settling in its second frame, is taken at once.
TEST(RenderScene, AnAnimatingLayerJoinsTheCacheOnlyOnceItHasSettled)
{
    Stage stage(40, 10);
    Shape floor;
    floor.graphics().fillRect(0, 0, 40, 10, 0x203040);
    Shape blinking;
    blinking.graphics().fillRect(0, 0, 10, 10, 0xFF0000);
    Shape top;
    // Half transparent, so the floor beneath shows through and a layer blended twice would change
    // the colour.
    top.graphics().fillRect(20, 0, 10, 10, 0x00FF00, 0.5);
    stage.addChild(floor);
    stage.addChild(blinking);
    stage.addChild(top);

    Renderer renderer;
    for (int frame = 0; frame < 3; ++frame)
        renderer.render(stage);
    const std::size_t everything = renderer.cachedLayers();
    ASSERT_EQ(everything, 4U) << "the stage and three shapes, never changed, cached after a frame";

    // The square goes to 10 at frame 0, to 0 at frame 2, to 10 at frame 4, so each even frame is a
    // real change and each odd one stands still.
    for (int frame = 0; frame < 24; ++frame) {
        // A new pose on every other frame.
        if (frame % 2 == 0)
            blinking.setX(frame % 4 == 0 ? 10 : 0);
        const BitmapData& image = renderer.render(stage);
        // Once it has changed twice it is animating.
        if (frame >= 2) {
            // The stage and the floor lie beneath the moving square and may stay cached; the
            // square and what is above it may not.
            EXPECT_LT(renderer.cachedLayers(), 3U) << "frame " << frame;
        }
        // The temporary Renderer lives to the end of the full expression, so the image it returns
        // by reference is still valid inside equals.
        EXPECT_TRUE(image.equals(Renderer().render(stage))) << "frame " << frame;
    }
    int settled = 0;
    // The limit of 30 keeps this from running for ever if the layers do not settle; the check
    // below then fails instead.
    while (renderer.cachedLayers() < everything && settled < 30) {
        renderer.render(stage);
        ++settled;
    }
    EXPECT_EQ(renderer.cachedLayers(), everything);
    EXPECT_GT(settled, 2) << "not at the first still frame";
    EXPECT_LT(settled, 30);
    EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage)));

    top.setAlpha(0.7);
    renderer.render(stage);
    renderer.render(stage);
    EXPECT_EQ(renderer.cachedLayers(), everything) << "one change, taken after one still frame";
    EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage)));
}

// When a layer inside the cache changes, the layers beneath it are drawn into the cache again
// only where the layers leaving it drew; every frame still shows what a fresh render does.
TEST(RenderScene, ACacheThatLosesItsTopLayersShowsWhatAFreshRenderDoes)
{
    Stage stage(60, 30);
    auto pixels = std::make_shared<BitmapData>(60, 30, 0xFF204060);
    pixels->fillRect({ 10, 5, 20, 10 }, 0xFFC08020);
    Bitmap floor(pixels);
    Shape glow;
    // The glow fades to full transparency and the squares are see-through, so drawing over old
    // pixels without restoring what lay beneath would show as a wrong blend.
    glow.graphics().fill(Path().circle(45, 15, 10),
        Paint::radial(45, 15, 10, { GradientStop { 0, 0xFFFFFF, 1 }, GradientStop { 1, 0xFFFFFF, 0 } }));
    Shape low;
    low.graphics().fillRect(2, 2, 8, 8, 0x00FF00, 0.6);
    Shape high;
    high.graphics().fillRect(20, 18, 12, 9, 0xFF00FF, 0.5);
    // The list type is spelled out because the addresses have different pointer types, from which
    // no element type could be deduced.
    for (DisplayObject* layer : std::initializer_list<DisplayObject*> { &floor, &glow, &low, &high })
        stage.addChild(*layer);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // At x 36 the low square covers 38..46 by 2..10 and the glow 35..55 by 5..25, so from the
    // third change on the two overlap and their order of blending matters.
    const Change changes[] = {
        { "the low square moved", [&] { low.setX(low.x() + 7); } },
        { "the top square tinted", [&] { high.setColorTransform(ColorTransform::solid(0x00FFFF)); } },
        { "the low square over the glow", [&] { low.setX(36); } },
        { "the low square tinted over the glow", [&] { low.setColorTransform(ColorTransform::solid(0xFFFF00)); } },
        { "the glow hidden", [&] { glow.setVisible(false); } },
        { "the glow back", [&] { glow.setVisible(true); } },
    };
    Renderer renderer;
    for (const Change& change : changes) {
        // Long enough for every layer to settle into the cache.
        for (int frame = 0; frame < 12; ++frame)
            renderer.render(stage);
        // Confirms that the change hits a filled cache. Four is the stage and three layers, the
        // count left while the glow is hidden.
        ASSERT_GE(renderer.cachedLayers(), 4U) << change.what;
        change.make();
        for (int frame = 0; frame < 3; ++frame) {
            const BitmapData& image = renderer.render(stage);
            EXPECT_TRUE(image.equals(Renderer().render(stage))) << change.what << ", frame " << frame;
        }
    }
}

// A change low in the cache, made once, is drawn into the cache where it is: every layer above
// it stays cached, and every frame shows what a fresh render does. Objects shown or hidden at two
// places in the order at once, with still art between, are handled the same way.
TEST(RenderScene, AOneOffChangeLowInTheCacheKeepsTheLayersAboveItCached)
{
    Stage stage(80, 40);
    auto pixels = std::make_shared<BitmapData>(80, 40, 0xFF204060);
    pixels->fillRect({ 10, 5, 30, 10 }, 0xFFC08020);
    Bitmap floor(pixels);
    Shape band;
    band.graphics().fill(Path().rect(0, 14, 80, 9),
        Paint::linear(0, 0, 80, 0, { GradientStop { 0, 0xFFFFFF, 0.8 }, GradientStop { 1, 0xFF0000, 0.4 } }));
    // A fraction of a pixel softens the band's edges, so partly covered rows have to come out the
    // same from both ways of drawing.
    band.setY(0.3);
    Shape glow;
    glow.graphics().fill(Path().circle(50, 20, 12),
        Paint::radial(50, 20, 12, { GradientStop { 0, 0xFFFFFF, 1 }, GradientStop { 1, 0xFFFFFF, 0 } }));
    TextField label;
    label.setText("Go");
    label.setX(20.5);
    label.setY(10);
    Bitmap sign(std::make_shared<BitmapData>(16, 8, 0xC0FF00FF));
    sign.setX(60);
    sign.setY(2);
    Shape top;
    top.graphics().fillRect(4, 26, 30, 10, 0x00FF00, 0.5);
    Shape marker;
    marker.graphics().fillRect(66, 28, 8, 8, 0xFFFF00);
    for (DisplayObject* layer : std::initializer_list<DisplayObject*> { &floor, &band, &glow, &label, &sign, &top })
        stage.addChild(*layer);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        { "the band shown", [&] { band.setVisible(true); } },
        { "the band tinted", [&] { band.setColorTransform(ColorTransform::solid(0x00FFFF)); } },
        { "the band hidden", [&] { band.setVisible(false); } },
        { "the band shown and a marker added on top",
            [&] {
                band.setVisible(true);
                stage.addChild(marker);
            } },
        { "the text changed", [&] { label.setText("Stop"); } },
        { "the band hidden and the marker moved beneath the text",
            [&] {
                band.setVisible(false);
                // The marker is already a child, so this moves it from the top to index 2, beneath
                // the glow and the text, in the same frame as the band goes.
                stage.addChildAt(marker, 2);
            } },
        { "the glow moved", [&] { glow.setX(-9.5); } },
        { "the floor's image drawn on",
            [&] {
                pixels->fillRect({ 0, 30, 20, 10 }, 0xFF00FF00);
            } },
    };
    // Hidden before the first frame, so that showing it is a real change in the first case.
    band.setVisible(false);
    Renderer renderer;
    for (const Change& change : changes) {
        // Longer than a layer that changed twice counts as animating.
        for (int frame = 0; frame < 20; ++frame)
            renderer.render(stage);
        const std::size_t everything = renderer.cachedLayers();
        change.make();
        // Just one render separates the change from the count below, so layers dropped now and
        // cached again later would be caught.
        const BitmapData& image = renderer.render(stage);
        EXPECT_TRUE(image.equals(Renderer().render(stage))) << change.what;
        EXPECT_GE(renderer.cachedLayers(), everything - 1)
            << change.what << ": the layers above stay cached (one fewer where one was hidden)";
        for (int frame = 1; frame < 3; ++frame) {
            EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage))) << change.what << ", frame " << frame;
        }
    }
}

// A scene that stood still after being composed whole takes its cache from the image; a layer
// that then starts moving across it shows, wherever it goes, what lies beneath it.
TEST(RenderScene, ACacheTakenFromTheImageShowsWhatLiesBeneathAMovingLayer)
{
    Stage stage(400, 300);
    // An image on whole pixels, so that a change composes only its own part of it.
    auto pixels = std::make_shared<BitmapData>(400, 300, 0xFF204060);
    pixels->fillRect({ 40, 30, 300, 200 }, 0xFFC08020);
    Bitmap floor(pixels);
    TextField label;
    label.setText("Wide text");
    label.setX(130.5);
    label.setY(112);
    Shape mover;
    mover.graphics().fillRect(0, 0, 8, 8, 0xFFFFFF, 0.8);
    for (DisplayObject* layer : std::initializer_list<DisplayObject*> { &floor, &label, &mover })
        stage.addChild(*layer);
    Renderer renderer;
    for (int frame = 0; frame < 3; ++frame)
        renderer.render(stage);
    // Far enough each frame for its old and new places to be composed apart.
    for (int frame = 1; frame < 12; ++frame) {
        // Frame 1 puts the square at (90, 70), frame 2 at (180, 140), and frame 5 wraps round to
        // (60, 60). The remainders keep the 8 pixel square inside the 400 by 300 stage.
        mover.setX(frame * 90 % 390);
        mover.setY(frame * 70 % 290);
        EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage))) << "frame " << frame;
    }
}

TEST(RenderScene, ObjectsScaledToNothingDrawNothingAndTheRestStillDraws)
{
    // The fourth matrix has no zero scale, but 1e-200 times 1e-200 is too small for a double and
    // the determinant comes out as 0, so a test for zero scales alone would miss it.
    for (const Matrix& flat : FLAT) {
        FlattenedUnderRed scene(flat);
        Renderer renderer;
        EXPECT_EQ(renderer.render(scene.stage).getPixel32(10, 5), 0xFFFF0000u) << "fresh, scale " << flat.a;
        // The flattened layers go into the cache while the top changes above them.
        for (const std::uint32_t color : { 0xFFFF00u, 0x00FFFFu, 0xFF00FFu }) {
            scene.top.graphics().clear().fillRect(0, 0, 20, 10, color);
            EXPECT_EQ(renderer.render(scene.stage).getPixel32(10, 5), 0xFF000000u | color) << "cached, " << flat.a;
        }
        // A matrix that is not a number never equals itself, so only the others stand still.
        if (!std::isnan(flat.a)) {
            // More than four cannot be reached without some of the flattened objects, so layers
            // that draw nothing are cached too.
            EXPECT_GT(renderer.cachedLayers(), 4u) << flat.a;
        }

        BitmapData converted(20, 10);
        converted.draw(scene.stage, Matrix {}, RenderQuality::high);
        // Magenta is the last of the three colours above. This path draws the whole stage through
        // BitmapData::draw, so it checks the flattened objects apart from the cache of the
        // renderer above.
        EXPECT_EQ(converted.getPixel32(10, 5), 0xFFFF00FFu) << "drawn into an image, " << flat.a;
    }
}

// Under the leak checker this also shows that no pattern of a refused matrix is left behind.
TEST(RenderScene, AnImageDrawnThroughASingularMatrixLeavesThePixels)
{
    BitmapData target(4, 4, 0xFF0000FF);
    const BitmapData source(4, 4, 0xFFFF0000);
    for (const Matrix& flat : FLAT) {
        target.draw(source, flat, RenderQuality::high);
        EXPECT_EQ(target.getPixel32(2, 2), 0xFF0000FFu) << flat.a;
    }
    // A plain draw must still work after the refused ones: a cairo error that stuck to the target
    // would leave it blue.
    target.draw(source, Matrix {}, RenderQuality::high);
    EXPECT_EQ(target.getPixel32(2, 2), 0xFFFF0000u);
}

// Whatever an object's drawing does to the context, the objects after it still draw.
TEST(RenderScene, ADrawingThatBreaksTheContextLosesNothingAfterIt)
{
    class Breaking : public DisplayObject {
    protected:
        void paintContent(Painter& painter) const override
        {
            // A matrix of zeros cannot be inverted, which puts the cairo context in an error
            // state. That state is sticky: cairo ignores later drawing on the context, so the red
            // square on top would be lost without a recovery.
            const cairo_matrix_t singular { 0, 0, 0, 0, 0, 0 };
            cairo_set_matrix(painter.cairo(), &singular);
        }
        // Returns the same value at each call, so this content reads as unchanged from frame to
        // frame.
        ContentRevision contentRevision() const override { return { 1, 0 }; }
    };
    Stage stage(20, 10);
    Breaking breaking;
    stage.addChild(breaking);
    Shape top;
    top.graphics().fillRect(0, 0, 20, 10, 0xFF0000);
    stage.addChild(top);
    Renderer renderer;
    EXPECT_EQ(renderer.render(stage).getPixel32(10, 5), 0xFFFF0000u);
    BitmapData converted(20, 10);
    converted.draw(stage, Matrix {}, RenderQuality::high);
    EXPECT_EQ(converted.getPixel32(10, 5), 0xFFFF0000u);
}

TEST(RenderScene, AChangeOfQualityRedrawsWhatTheCacheHeld)
{
    Stage stage(30, 30);
    Shape disc;
    disc.graphics().fillCircle(15, 15, 10, 0xFFFFFF);
    stage.addChild(disc);
    stage.setQuality(RenderQuality::low);
    Renderer renderer;
    for (int frame = 0; frame < 3; ++frame)
        renderer.render(stage);
    // Without a filled cache the change of quality would have nothing stale to expose.
    ASSERT_GT(renderer.cachedLayers(), 0u);
    BitmapData low(30, 30);
    // render returns a reference to an image, so the low quality picture is copied before the next
    // render can draw over it.
    low.draw(renderer.render(stage), Matrix {}, RenderQuality::low);

    stage.setQuality(RenderQuality::best);
    const BitmapData& best = renderer.render(stage);
    EXPECT_FALSE(best.equals(low)) << "the edge is smoothed now";
    EXPECT_TRUE(best.equals(Renderer().render(stage)));
}

// A scene of every kind of drawing where things keep changing beneath, inside and above art that
// stands still, so most frames compose only the parts that changed.
class ChangingScene {
public:
    // Back to front the stage holds floor, sliding image, panel, glass, ball and blade. The extra
    // shape is left out, for tests to fill and add.
    ChangingScene()
    {
        floor.graphics().fill(
            Path().rect(0, 0, 160, 100), Paint::linear(0, 0, 160, 100, { { 0, 0x203040, 1 }, { 1, 0x806020, 1 } }));
        stage.addChild(floor);
        sliding.setSmoothing(true);
        sliding.setScaleX(1.3);
        sliding.setY(30.25);
        stage.addChild(sliding);

        // The still panel: a gradient plate, a stroke with long miter spikes, a hairline, text.
        plate.graphics().fillAndStroke(Path().roundRect(0, 0, 40, 24, 5),
            Paint::linear(0, 0, 0, 24, { { 0, 0xFFFFFF, 0.9 }, { 1, 0x2040FF, 0.6 } }),
            Stroke::solid(2, 0x000000, 0.8));
        Stroke spiky = Stroke::solid(3, 0xFFFF00, 0.7);
        spiky.join = LineJoin::miter;
        spiky.miterLimit = 10;
        spiky.cap = LineCap::square;
        // The corner is about 15 degrees wide, giving a miter 7.6 times the stroke width, under
        // the limit of 10. The tip therefore reaches some 11 units past the point (30, 4), well
        // outside the path itself.
        spikes.graphics().stroke(Path().moveTo(0, 0).lineTo(30, 4).lineTo(0, 8), spiky);
        spikes.setX(6);
        spikes.setY(8);
        Stroke hair = Stroke::solid(1, 0xFF00FF);
        // The width ignores the object's scale, so under the 0.5 below the stroke reaches further
        // than its scaled path suggests.
        hair.scaled = false;
        hairline.graphics().line(0, 20, 40, 22, hair);
        hairline.setScaleX(0.5);
        label.setAutoSize(TextAutoSize::left);
        label.setText("88");
        label.setX(18);
        panel.addChild(plate);
        panel.addChild(spikes);
        panel.addChild(hairline);
        panel.addChild(label);
        panel.setX(60.5);
        panel.setY(22.25);
        // Turned and placed off the pixel grid, so edges in the panel are smoothed and depend on
        // exact coverage.
        panel.setRotation(8);
        panel.setScaleX(1.4);
        stage.addChild(panel);

        // A still image on whole pixels, tinted and half transparent, that the ball's damage cuts.
        glass.setX(10.4);
        glass.setY(55);
        glass.setAlpha(0.6);
        glass.setColorTransform(ColorTransform { 1, 0.5, 0.8, 1, 20, 0, 0, 0 });
        stage.addChild(glass);
        ball.graphics().fillCircle(0, 0, 6, 0xFF2020, 0.75);
        stage.addChild(ball);
        blade.graphics().fillRect(-10, -1, 20, 2, 0x20FF20);
        blade.setX(140);
        blade.setY(80);
        stage.addChild(blade);
    }

    // Moves what moves every frame.
    void step(int frame)
    {
        // Runs from -10 at frame 0 to 165.5 at frame 39, entering over the left edge and leaving
        // past the right one of the 160 wide stage.
        sliding.setX(frame * 4.5 - 10);
        ball.setX(40 + frame * 2.1);
        ball.setY(80 - frame * 1.7);
        // Between turns the blade rests for two frames, so it is sometimes part of the still art
        // and sometimes not.
        if (frame % 3 == 0)
            blade.setRotation(frame * 11.0);
    }

    Stage stage { 160, 100 };
    Shape floor;
    Bitmap sliding { std::make_shared<BitmapData>(12, 10, 0xC0FFFFFF) };
    DisplayObjectContainer panel;
    Shape plate;
    Shape spikes;
    Shape hairline;
    TextField label;
    Shape extra;
    Bitmap glass { std::make_shared<BitmapData>(120, 20, 0x80FFE0C0) };
    Shape ball;
    Shape blade;
};

TEST(RenderScene, ComposingOnlyWhatChangedGivesTheFreshPicture)
{
    // Changes inside the still panel and beneath it, one at a frame, some undone later.
    const std::pair<int, std::function<void(ChangingScene&)>> changes[] = {
        { 6, [](ChangingScene& scene) { scene.label.setText("1234"); } },
        { 9, [](ChangingScene& scene) { scene.spikes.setColorTransform(ColorTransform::solid(0xFF0000)); } },
        { 12, [](ChangingScene& scene) { scene.hairline.setVisible(false); } },
        { 15, [](ChangingScene& scene) { scene.panel.addChild(scene.extra); } },
        { 18, [](ChangingScene& scene) { scene.panel.setChildIndex(scene.extra, 0); } },
        { 21, [](ChangingScene& scene) { scene.panel.setAlpha(0.5); } },
        { 24, [](ChangingScene& scene) { scene.floor.setColorTransform(ColorTransform::solid(0x102010)); } },
        { 27, [](ChangingScene& scene) { scene.panel.removeChild(scene.extra); } },
        { 28, [](ChangingScene& scene) { scene.hairline.setVisible(true); } },
        { 30, [](ChangingScene& scene) { scene.panel.setX(61); } },
        { 33, [](ChangingScene& scene) { scene.spikes.graphics().clear().fillRect(0, 0, 8, 8, 0xFFFFFF); } },
        { 36, [](ChangingScene& scene) { scene.stage.setColor(0x400000); } },
        { 37, [](ChangingScene& scene) { scene.floor.setVisible(false); } },
    };
    // Quality affects smoothing and so which edge pixels a drawing touches, hence a full run at
    // each level on a new scene.
    for (const RenderQuality quality :
        { RenderQuality::low, RenderQuality::medium, RenderQuality::high, RenderQuality::best }) {
        ChangingScene scene;
        // Drawn now but added to the panel at frame 15, so adding it is a change of children and
        // not of drawing.
        scene.extra.graphics().fillCircle(36, 20, 5, 0x00FFFF);
        scene.stage.setQuality(quality);
        Renderer renderer;
        for (int frame = 0; frame < 40; ++frame) {
            scene.step(frame);
            // Changes are made after the step and before the render, so one frame has to show
            // both. At frame 37 the floor disappears and uncovers the stage colour set a frame
            // earlier.
            for (const auto& [at, make] : changes) {
                if (at == frame)
                    make(scene);
            }
            const BitmapData& composed = renderer.render(scene.stage);
            ASSERT_TRUE(composed.equals(Renderer().render(scene.stage)))
                << "frame " << frame << ", quality " << static_cast<int>(quality);
        }
    }
}

TEST(RenderScene, AChangeInsideStillArtShowsOnTheNextFrame)
{
    struct Change {
        const char* what;
        std::function<void(ChangingScene&)> make;
    };
    const Change changes[] = {
        { "text", [](ChangingScene& s) { s.label.setText("WWWW"); } },
        { "colour transform", [](ChangingScene& s) { s.plate.setColorTransform(ColorTransform::solid(0x00FF00)); } },
        { "hidden", [](ChangingScene& s) { s.plate.setVisible(false); } },
        { "child added",
            [](ChangingScene& s) {
                s.extra.graphics().fillRect(0, 0, 30, 20, 0xFF8000);
                s.panel.addChild(s.extra);
            } },
    };
    for (const Change& change : changes) {
        ChangingScene scene;
        Renderer renderer;
        for (int frame = 0; frame < 5; ++frame) {
            scene.step(frame);
            renderer.render(scene.stage);
        }
        BitmapData before(160, 100);
        // Frame 4 is rendered again without a step, then copied, so the change made next is the
        // sole difference between before and after.
        before.draw(renderer.render(scene.stage), Matrix {}, RenderQuality::low);
        change.make(scene);
        const BitmapData& after = renderer.render(scene.stage);
        // Guards against both renderers missing the change alike, which the next comparison could
        // not notice.
        EXPECT_FALSE(after.equals(before)) << change.what;
        EXPECT_TRUE(after.equals(Renderer().render(scene.stage))) << change.what;
    }
}

// Each drawing alone over a still floor, recoloured and then moved: only its own area is composed
// again, so any pixel it reaches outside that area would keep the old picture.
TEST(RenderScene, EveryPixelADrawingReachesIsComposedAgain)
{
    auto spike = [](LineJoin join, LineCap cap) {
        auto shape = std::make_unique<Shape>();
        Stroke stroke = Stroke::solid(4, 0xFFFFFF);
        stroke.join = join;
        stroke.cap = cap;
        stroke.miterLimit = 12;
        // The corner gives a miter about 3.5 times the width of 4, under the limit of 12, so the
        // tip ends some 7 units past (20, 6).
        shape->graphics().stroke(Path().moveTo(0, 0).lineTo(20, 6).lineTo(0, 12), stroke);
        return shape;
    };
    struct Case {
        const char* what;
        std::function<std::unique_ptr<DisplayObject>()> make;
    };
    const Case cases[] = {
        { "miter join", [&] { return spike(LineJoin::miter, LineCap::none); } },
        { "square cap", [&] { return spike(LineJoin::round, LineCap::square); } },
        { "round join and cap", [&] { return spike(LineJoin::round, LineCap::round); } },
        { "hairline under a small scale",
            [] {
                auto shape = std::make_unique<Shape>();
                Stroke hair = Stroke::solid(3, 0xFFFFFF);
                // Keeps the stroke 3 wide although the object shrinks to a tenth, so its reach
                // cannot be found by scaling the stroked outline along with the object.
                hair.scaled = false;
                shape->graphics().line(0, 0, 300, 30, hair);
                shape->setScaleX(0.1);
                shape->setScaleY(0.1);
                return shape;
            } },
        { "text",
            [] {
                auto text = std::make_unique<TextField>();
                text->setAutoSize(TextAutoSize::left);
                text->setText("Wide");
                return text;
            } },
        { "smoothed image turned",
            [] {
                auto image = std::make_unique<Bitmap>(std::make_shared<BitmapData>(20, 8, 0xFFFFFFFF));
                image->setSmoothing(true);
                return image;
            } },
    };
    for (const Case& c : cases) {
        Stage stage(100, 60);
        Shape floor;
        floor.graphics().fillRect(0, 0, 100, 60, 0x304050);
        stage.addChild(floor);
        const std::unique_ptr<DisplayObject> object = c.make();
        object->setX(30.3);
        object->setY(20.6);
        // The angle and the fractional position make the outline cross pixels partway, so bounds
        // rounded too tightly would cut off touched pixels.
        object->setRotation(25);
        // Multiplying keeps the scale a case has set: the hairline goes from 0.1 to 0.15, the
        // others from 1 to 1.5.
        object->setScaleX(object->scaleX() * 1.5);
        stage.addChild(*object);
        Renderer renderer;
        renderer.render(stage);
        renderer.render(stage);
        // The object stays in place and turns red, so a pixel it touches outside the recomposed
        // area would keep its old colour.
        object->setColorTransform(ColorTransform::solid(0xFF0000));
        EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage))) << c.what << ", recoloured";
        // Moving needs two areas composed: the old one, where the floor must come back, and the
        // new one.
        object->setX(45.8);
        object->setY(28.1);
        EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage))) << c.what << ", moved";
    }
}
