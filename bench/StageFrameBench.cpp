/*
 * Times composing a 1920 x 1080 stage and presenting it in a window. StadiumScene builds and owns
 * the display objects; runFrames() steps the scene, renders it and presents the result once per
 * iteration. The two benchmarks differ only in whether the bottom layer changes as well, which
 * separates a frame that can reuse earlier work from one that cannot.
 */
#include "platform/Bitmap.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

std::shared_ptr<BitmapData> gradientImage(int width, int height, std::uint32_t alpha)
{
    auto image = std::make_shared<BitmapData>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // An alpha of 255 gives an opaque image; any other value is a ramp from 0 at the top
            // left to nearly alpha at the bottom right. With alpha 120 at 1920 x 1080, pixel (960,
            // 540) gets 120 * 1500 / 3000 = 60.
            const std::uint32_t a = alpha == 255 ? 255 : (alpha * static_cast<std::uint32_t>(x + y) / (width + height));
            image->setPixel32(x, y, (a << 24) | (static_cast<std::uint32_t>(x) & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40);
        }
    }
    return image;
}

// The stadium during play: a background, two lighting overlays, the sprites, live vector parts
// and the HUD's text.
struct StadiumScene {
    Stage stage { 1920, 1080 };
    // Owns the objects on the stage; live and texts only point at some of them, so nothing may be
    // taken out while the scene is in use.
    std::vector<std::unique_ptr<DisplayObject>> objects;
    std::vector<Shape*> live;
    std::vector<TextField*> texts;

    StadiumScene()
    {
        stage.setQuality(RenderQuality::medium);
        add(std::make_unique<Bitmap>(gradientImage(1920, 1080, 255)), 0, 0);
        add(std::make_unique<Bitmap>(gradientImage(1920, 1080, 120)), 0, 0);
        for (int i = 0; i < 27; ++i) {
            // Sizes and places are scattered but the same on every run, so timings compare. For i
            // = 3 the side is 50 + 291 % 251 = 90, placed at (633, 381).
            const int side = 50 + (i * 97) % 251;
            add(std::make_unique<Bitmap>(gradientImage(side, side, 200)), (i * 211) % 1700, (i * 127) % 900);
        }
        add(std::make_unique<Bitmap>(gradientImage(1920, 1080, 60)), 0, 0);
        for (int i = 0; i < 4; ++i) {
            auto shape = std::make_unique<Shape>();
            shape->graphics().fillCircle(0, 0, 12, 0xFFFFFF);
            shape->graphics().line(-30, 0, 30, 0, Stroke::solid(4, 0xFF8800));
            // The plain pointer is taken before the move below leaves shape empty.
            live.push_back(shape.get());
            add(std::move(shape), 300 + i * 300, 500);
        }
        for (int i = 0; i < 4; ++i) {
            auto text = std::make_unique<TextField>();
            TextFormat format;
            format.size = 36;
            format.color = 0xFFFFFF;
            format.bold = true;
            text->setDefaultTextFormat(format);
            text->setAutoSize(TextAutoSize::left);
            text->setText("RUNS " + std::to_string(i * 17));
            texts.push_back(text.get());
            add(std::move(text), 40 + i * 450, 30);
        }
    }

    void add(std::unique_ptr<DisplayObject> object, double x, double y)
    {
        object->setX(x);
        object->setY(y);
        stage.addChild(*object);
        objects.push_back(std::move(object));
    }

    void step(int frame)
    {
        for (Shape* shape : live)
            shape->setRotation(frame * 3.0);
        texts[0]->setText("RUNS " + std::to_string(frame));
    }

    // Changes the bottom layer, so nothing of the frame before can be reused.
    void changeBackground()
    {
        auto* background = static_cast<Bitmap*>(objects.front().get());
        background->setSmoothing(!background->smoothing());
    }
};

void runFrames(benchmark::State& state, bool changeEverything)
{
    // The final 0 keeps a driver already named in the environment; dummy is only the default.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    StadiumScene scene;
    Renderer renderer;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("bench", 1920, 1080, false);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Counting from 1 makes even the first step a change, as the first text was built as "RUNS
        // 0".
        scene.step(++frame);
        if (changeEverything)
            scene.changeBackground();
        window->present(renderer.render(scene.stage));
    }
    // Closed by hand, because the window would otherwise outlive the video subsystem quit on the
    // next line.
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The usual frame: the stadium stands still, the live shapes and a score change.
void BM_StageFrameComposeAndPresent(benchmark::State& state)
{
    runFrames(state, false);
}
BENCHMARK(BM_StageFrameComposeAndPresent)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The worst frame: every layer drawn again.
void BM_StageFrameComposeAndPresentAllChanged(benchmark::State& state)
{
    runFrames(state, true);
}
BENCHMARK(BM_StageFrameComposeAndPresentAllChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
