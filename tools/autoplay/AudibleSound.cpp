/*
 * Mirrors a recording onto a real mixer by comparing the two once per frame. `follow` maps each
 * recorded channel to its device channel and the number of volumes already seen, sends on only
 * what changed, then drains the device's completions and sleeps to hold the pace.
 */
#include "AudibleSound.h"

#include <set>
#include <thread>

namespace zorvath::autoplay {

void AudibleSound::follow(const platform::RecordingSoundDevice& recording, std::int64_t gameMilliseconds)
{
    std::set<platform::SoundChannel> recorded;
    for (const platform::RecordingSoundDevice::Playback& playback : recording.playbacks()) {
        // A generated sound is the silent keep-alive of a mobile build: nothing to hear.
        if (playback.generated || playback.sound == nullptr)
            continue;
        recorded.insert(playback.channel);
        auto found = mirrored_.find(playback.channel);
        if (found == mirrored_.end()) {
            // A playback already over when first seen is not started on the device.
            if (!playback.playing)
                continue;
            const platform::SoundChannel channel
                = device_.play(playback.sound, playback.startMilliseconds, playback.playCount, playback.volumes.back());
            found = mirrored_.emplace(playback.channel, Mirrored { channel, playback.volumes.size() }).first;
        }
        Mirrored& mirrored = found->second;
        // Volumes are only appended, so a new count means a change; going from 1 to 4 sends just
        // the last.
        if (playback.volumes.size() != mirrored.volumes) {
            device_.setVolume(mirrored.channel, playback.volumes.back());
            mirrored.volumes = playback.volumes.size();
        }
        if (playback.stopped) {
            device_.stop(mirrored.channel);
            mirrored_.erase(found);
        } else if (!playback.playing) {
            // Ended on the game's clock; the device ends it on its own.
            mirrored_.erase(found);
        }
    }
    std::erase_if(mirrored_, [&](const auto& entry) { return !recorded.contains(entry.first); });
    device_.pump();
    while (device_.nextCompletion()) { }

    const auto now = std::chrono::steady_clock::now();
    if (!start_) {
        start_ = now;
        startMilliseconds_ = gameMilliseconds;
    }
    // Measured from the fixed first frame, so delays do not add up: with a first frame at 1000,
    // frame 1040 waits until 40 ms after the start, or not at all if late.
    std::this_thread::sleep_until(*start_ + std::chrono::milliseconds(gameMilliseconds - startMilliseconds_));
}

void AudibleSound::release()
{
    for (const auto& [recorded, mirrored] : mirrored_)
        device_.stop(mirrored.channel);
    mirrored_.clear();
    start_.reset();
}

} // namespace zorvath::autoplay
