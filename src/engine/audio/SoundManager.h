#pragma once

#include "platform/Signal.h"
#include "platform/SoundDevice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Plays sounds by sound type at one shared volume (0 to 1) and fades that volume linearly on the
// tick it is given. While the volume is 0 and no fade towards an audible volume is under way,
// one-shot sounds are not started at all; loops always are, and are heard once the volume rises.
class SoundManager : public platform::Subscriber {
public:
    SoundManager(platform::Signal<double>& tick, platform::SoundDevice& device);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Fetches the sound of each type afresh and keeps it; plays nothing.
    template <typename... Types> void primeCache(const Types&... soundTypes) { (cacheSound(soundTypes), ...); }

    // The channel of the new playback, or 0 when nothing was started (silent, an unknown sound
    // type, or the device could not play).
    platform::SoundChannel playSound(const std::string& soundType);
    platform::SoundChannel loopSound(const std::string& soundType);
    // Stops the oldest recorded playback of the type; later ones play on.
    void stopSound(const std::string& soundType);
    void stopAllSounds();

    [[nodiscard]] double volume() const { return volume_; }
    // Applies at once to every recorded playback; a fade under way goes on from the new value.
    void setVolume(double volume);

    void fadeIn(double seconds);
    void fadeOut(double seconds);
    // A fade over zero or fewer seconds ends at the next tick, exactly at the target.
    void fadeTo(double target, double seconds);

private:
    struct Playback {
        std::string soundType;
        platform::SoundChannel channel;
    };

    platform::SoundChannel start(const std::string& soundType, int playCount);
    std::shared_ptr<const platform::PcmSound> cacheSound(const std::string& soundType);
    void soundComplete(platform::SoundChannel channel);
    void updateFade(double seconds);

    platform::Signal<double>& tick_;
    platform::SoundDevice& device_;
    double volume_ { 1 };
    std::unordered_map<std::string, std::shared_ptr<const platform::PcmSound>> sounds_;
    std::vector<Playback> playing_;
    double fadeTarget_ { 0 };
    double fadeSpeed_ { 0 };
};

} // namespace engine
