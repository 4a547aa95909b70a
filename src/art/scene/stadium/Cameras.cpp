/*
 * Scatters 56 small flash shapes over the two tiers and gives each a random starting frame. The
 * constructor draws them all and records them in flashes_; poseFrame then only switches visibility
 * and alpha, so no drawing happens during playback.
 */
#include "art/scene/stadium/Cameras.h"

#include "art/scene/stadium/SeededNoise.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

namespace {

constexpr int FLASH_COUNT = 56;
constexpr double FLASH_ALPHA[] = { 1, 0.55, 0.2 };
constexpr int FLASH_LENGTH = static_cast<int>(std::size(FLASH_ALPHA));

} // namespace

Cameras::Cameras()
    : TimelineClip(FRAMES)
{
    // All flashes draw from this one sequence, so adding, removing or reordering a noise call
    // changes every later position, size and start.
    SeededNoise noise(31);
    for (int i = 0; i < FLASH_COUNT; ++i) {
        auto& flash = make<platform::Shape>();
        auto& g = flash.graphics();
        const double size = noise.between(0.8, 1.4);
        fillGlow(g, 0, 0, 9 * size, colours::FLASH, 0.7);
        const auto spike = platform::Stroke::solid(0.5 * size, colours::FLASH, 0.8);
        g.line(-7 * size, 0, 7 * size, 0, spike).line(0, -5 * size, 0, 5 * size, spike);
        g.fillCircle(0, 0, 1.3 * size, colours::FLASH);
        // Mostly where the always-visible area shows them, some out on the wide screens' sides.
        const double x = noise.next() < 0.75 ? noise.between(150, 740) : noise.between(ART_LEFT + 40, ART_RIGHT - 40);
        const double y0 = noise.next() < 0.6 ? noise.between(ROOF_EDGE_Y + 4, UPPER_TIER_BOTTOM_Y - 3)
                                             : noise.between(FASCIA_BOTTOM_Y + 3, LOWER_TIER_BOTTOM_Y - 2);
        flash.setX(x - NATIVE_CENTRE_X);
        flash.setY(standY(x, y0) - NATIVE_CENTRE_Y);
        // With next() running from 0 to below 1, starts fall on frames 1 to 56. The latest flash
        // is lit on frames 56 to 58, leaving the last frame empty.
        const int first = 1 + static_cast<int>(noise.next() * (FRAMES - FLASH_LENGTH - 1));
        flashes_.push_back(Flash { &flash, first });
        addChild(flash);
    }
}

void Cameras::poseFrame(int frame)
{
    for (const Flash& flash : flashes_) {
        // A flash starting at frame 10 shows at alpha 1, 0.55 and 0.2 on frames 10 to 12 and is
        // hidden from 13.
        const int age = frame - flash.firstFrame;
        const bool lit = age >= 0 && age < FLASH_LENGTH;
        flash.shape->setVisible(lit);
        // Outside the lit span age is no valid index into FLASH_ALPHA.
        if (lit)
            flash.shape->setAlpha(FLASH_ALPHA[age]);
    }
}

} // namespace zorvath::art::stadium
