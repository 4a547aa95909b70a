#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Shape.h"
#include "platform/Signal.h"
#include "platform/TimelineClip.h"

#include "support/RecordingSoundDevice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvath_display_test {

// The game's three ticks from a manual clock, the scaled one running faster than the fixed one,
// and a sound manager that records the sounds it plays.
class SceneTicks {
public:
    SceneTicks()
    {
        for (const char* sound : { "BowloPrepare", "BowloRelease", "HitMiss", "SpotlightsOnOff" })
            device.addSound(sound);
        ticks.speedAdjust = 1.5;
        ticks.start();
    }

    [[nodiscard]] platform::Signal<double>& fixedTick() { return ticks.fixedTick(); }

    // Frames of whole milliseconds each.
    void frames(int count, int milliseconds = 10)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(milliseconds);
            enterFrame.dispatch();
        }
    }

    // Frames until `done` holds, at most `limit`; how many ran.
    template <typename Done> int framesUntil(Done done, int limit = 1000, int milliseconds = 10)
    {
        int count = 0;
        while (!done() && count < limit) {
            frames(1, milliseconds);
            ++count;
        }
        return count;
    }

    // The sound types played so far, in order.
    [[nodiscard]] std::vector<std::string> soundsPlayed() const
    {
        std::vector<std::string> names;
        for (const auto& playback : device.playbacks()) {
            if (!playback.soundType.empty())
                names.push_back(playback.soundType);
        }
        return names;
    }

    platform::Signal<> enterFrame;
    platform::ManualClock clock;
    engine::TickProvider ticks { enterFrame, clock };
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { ticks.absoluteTick(), device };
};

// Test art whose every frame is a small square of its own colour, so a rendered image tells
// which clip and which frame it came from.
class CodedClip : public platform::TimelineClip {
public:
    CodedClip(int id, int frames, std::vector<platform::FrameLabel> labels = {})
        : TimelineClip(frames, std::move(labels))
        , id_(id)
    {
        addChild(square_);
    }

    [[nodiscard]] static std::uint32_t colourOf(int id, int frame)
    {
        return static_cast<std::uint32_t>(id) << 16 | static_cast<std::uint32_t>(frame) << 8;
    }

protected:
    void poseFrame(int frame) override { square_.graphics().clear().fillRect(0, 0, 4, 4, colourOf(id_, frame)); }

private:
    int id_;
    platform::Shape square_;
};

struct CodedFrame {
    int id;
    int frame;
    friend bool operator==(const CodedFrame&, const CodedFrame&) = default;
};

// The clip and frame an image shows, or none when it shows nothing.
inline std::optional<CodedFrame> codedFrameOf(const platform::Bitmap& image)
{
    if (!image.bitmapData() && !image.tiledImage())
        return std::nullopt;
    const std::uint32_t pixel
        = image.bitmapData() ? image.bitmapData()->getPixel32(1, 1) : image.tiledImage()->getPixel32(1, 1);
    return CodedFrame { static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF) };
}

} // namespace zorvath_display_test
