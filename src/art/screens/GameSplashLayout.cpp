#include "art/screens/GameSplashLayout.h"

#include "art/Palette.h"
#include "art/scene/batsman/BatsmanFigure.h"
#include "art/scene/batsman/Offdrive0.h"
#include "art/scene/stadium/SeededNoise.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"
#include "art/scene/tv/TvImages.h"
#include "art/screens/MenuArt.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Path.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

namespace {

constexpr double TITLE_TOP = -196;
constexpr double TITLE_SIZE = 84;
// Where the logo's ball flies, in the splash's units.
constexpr double BALL_X = 206;
constexpr double BALL_Y = TITLE_TOP + 104;

// The crowd's cameras: flashes over a loop of a few seconds, thicker while the batsman fades in.
constexpr double FLASH_LOOP = 6;
constexpr int FLASHES = 44;
constexpr int FLASHES_AT_THE_FADE = 18;
constexpr double FADE_FROM = 2.5;
constexpr double FADE_TO = 3.8;
constexpr double FLASH_LIFE = 0.16;
constexpr std::uint32_t FLASH_WHITE = 0xFFFFFF;
// The big screens hold each picture this long, the right one a step behind the left.
constexpr double SCREEN_HOLD = 1.25;
constexpr const char* SCREEN_SHOWS[]
    = { "welcome", "goldenball", "glowball", "superball", "golfball", "evileye", "bigstumps", "invisiball" };
// The ball's fire flickers this often a second, unevenly.
constexpr double FIRE_RATE = 1.3;

// The game's own batsman, held in the follow-through of his drive, lit from behind.
void drawBatsman(platform::Graphics& g)
{
    drawGlow(g, 0, -130, 170, palette::FLOODLIGHT_WARM, 0.28);
    g.fill(Path().ellipse(6, 0, 70, 10), Paint::solid(palette::SHADOW, 0.45));
    const Offdrive0 drive;
    BatsmanFigure::draw(g, drive.pose(BatsmanClip::SHOT_FRAMES));
}

} // namespace

GameSplashLayout::GameSplashLayout()
{
    screens_ = addNightStadium(*this, 0);
    logo_ = &addLogo(*this, TITLE_TOP, TITLE_SIZE);
    // Fire round the flying ball. It changes every frame, so it lies under every other live part,
    // just over the screens' still housings: the renderer's picture of the drawings beneath the
    // lowest change then never takes in a flash or a screen's picture, so neither of them has the
    // whole stadium drawn again when it changes. The splash shows the logo over it.
    ballFire_ = &make<platform::Shape>();
    addChildAt(*ballFire_, getChildIndex(*screens_[0]));
    addFlashes();
    ballFire_->setX(BALL_X);
    ballFire_->setY(BALL_Y);
    drawGlow(ballFire_->graphics(), 0, 0, 34, palette::ACCENT_HOT, 0.55);
    drawGlow(ballFire_->graphics(), 0, 0, 20, palette::FLOODLIGHT_WARM, 0.5);

    auto& figure = make<platform::TimelineClip>();
    figure.setName("figure");
    figure.setX(-150);
    figure.setY(186);
    auto& drawn = addShape(figure);
    drawn.setScaleX(1.05);
    drawn.setScaleY(1.05);
    drawBatsman(drawn.graphics());
    addChild(figure);
    pose();
}

void GameSplashLayout::advance(double seconds)
{
    time_ += seconds;
    pose();
}

void GameSplashLayout::addFlashes()
{
    // In the crowd, behind the big screens, but never where a screen stands: there every flash
    // would draw the screen's art again.
    std::vector<platform::Rect> screens;
    for (const TvImages* images : screens_) {
        const platform::Rect face = images->boundsInParent();
        screens.push_back(platform::Rect { face.x - 24, face.y - 24, face.width + 48, face.height + 130 });
    }
    struct Pop {
        double start;
        double x;
        double y;
        double size;
    };
    std::vector<Pop> pops;
    stadium::SeededNoise noise(77);
    for (int i = 0; i < FLASHES + FLASHES_AT_THE_FADE; ++i) {
        Pop pop { i < FLASHES ? noise.between(0, FLASH_LOOP - FLASH_LIFE) : noise.between(FADE_FROM, FADE_TO), 0, 0,
            noise.between(0.9, 1.6) };
        bool clear = false;
        while (!clear) {
            // Mostly where every screen shape shows them.
            const double nativeX
                = stadium::NATIVE_CENTRE_X + (noise.next() < 0.8 ? noise.between(-360, 360) : noise.between(-720, 720));
            const double nativeY = noise.next() < 0.6
                ? noise.between(stadium::ROOF_EDGE_Y + 4, stadium::UPPER_TIER_BOTTOM_Y - 3)
                : noise.between(stadium::FASCIA_BOTTOM_Y + 3, stadium::LOWER_TIER_BOTTOM_Y - 2);
            pop.x = nativeX - stadium::NATIVE_CENTRE_X;
            pop.y = stadium::standY(nativeX, nativeY) - stadium::NATIVE_CENTRE_Y;
            clear = std::none_of(
                screens.begin(), screens.end(), [&](const platform::Rect& r) { return r.contains(pop.x, pop.y); });
        }
        pops.push_back(pop);
    }
    // Stacked over the fire in the order they go off.
    std::sort(pops.begin(), pops.end(), [](const Pop& a, const Pop& b) { return a.start < b.start; });
    int index = getChildIndex(*ballFire_) + 1;
    for (const Pop& pop : pops) {
        auto& flash = make<platform::Shape>();
        auto& g = flash.graphics();
        stadium::fillGlow(g, 0, 0, 10 * pop.size, FLASH_WHITE, 0.75);
        const auto spike = platform::Stroke::solid(0.55 * pop.size, FLASH_WHITE, 0.85);
        g.line(-8 * pop.size, 0, 8 * pop.size, 0, spike).line(0, -5.5 * pop.size, 0, 5.5 * pop.size, spike);
        g.fillCircle(0, 0, 1.4 * pop.size, FLASH_WHITE);
        flash.setX(pop.x);
        flash.setY(pop.y);
        flash.setVisible(false);
        addChildAt(flash, index++);
        flashes_.push_back(Flash { &flash, pop.start });
    }
}

void GameSplashLayout::pose()
{
    const double inLoop = std::fmod(time_, FLASH_LOOP);
    for (const Flash& flash : flashes_) {
        const double age = inLoop - flash.start;
        const bool lit = age >= 0 && age < FLASH_LIFE;
        flash.shape->setVisible(lit);
        if (lit)
            flash.shape->setAlpha(1 - age / FLASH_LIFE);
    }
    const auto shows = static_cast<int>(std::size(SCREEN_SHOWS));
    const int step = static_cast<int>(time_ / SCREEN_HOLD);
    screens_[0]->gotoAndStop(SCREEN_SHOWS[step % shows]);
    screens_[1]->gotoAndStop(SCREEN_SHOWS[std::max(0, step - 1) % shows]);
    // Two beats out of step, so the fire never settles into a pulse.
    const double phase = 2 * std::numbers::pi * FIRE_RATE * time_;
    const double flicker = 0.5 + 0.3 * std::sin(phase) + 0.2 * std::sin(2.7 * phase + 1);
    ballFire_->setAlpha(0.35 + 0.65 * flicker);
    ballFire_->setScaleX(0.85 + 0.3 * flicker);
    ballFire_->setScaleY(0.85 + 0.3 * flicker);
}

} // namespace zorvath::art
