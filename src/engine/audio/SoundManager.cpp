/*
 * Starts sounds on the device and records each channel it gets, so that stopping by type and
 * changing the volume can reach playbacks already running. An entry leaves the record through a
 * stop or through the device's completion signal, and is removed before the device is told to
 * stop. Fades pass through setVolume on each tick, so running sounds follow them and new ones
 * start at the level reached.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>

namespace engine {

SoundManager::SoundManager(platform::Signal<double>& tick, platform::SoundDevice& device)
    : tick_(tick)
    , device_(device)
{
    device_.soundComplete.add(this, &SoundManager::soundComplete);
}

platform::SoundChannel SoundManager::playSound(const std::string& soundType)
{
    // The target is tested too, so a sound asked for at the very start of a fade in, with the
    // volume still 0, is started.
    if (volume_ == 0 && fadeTarget_ == 0)
        return 0;
    return start(soundType, 1);
}

platform::SoundChannel SoundManager::loopSound(const std::string& soundType)
{
    return start(soundType, platform::SoundDevice::LOOP_FOREVER);
}

void SoundManager::stopSound(const std::string& soundType)
{
    const auto found
        = std::find_if(playing_.begin(), playing_.end(), [&](const Playback& p) { return p.soundType == soundType; });
    if (found == playing_.end())
        return;
    // Copied out first, since erasing the entry invalidates the iterator.
    const platform::SoundChannel channel = found->channel;
    playing_.erase(found);
    device_.stop(channel);
}

void SoundManager::stopAllSounds()
{
    // Emptied first, so a completion sent while stopping finds nothing to act on.
    const std::vector<Playback> stopping = std::move(playing_);
    playing_.clear();
    for (const Playback& playback : stopping)
        device_.stop(playback.channel);
}

void SoundManager::setVolume(double volume)
{
    volume_ = volume;
    for (const Playback& playback : playing_)
        device_.setVolume(playback.channel, volume_);
}

void SoundManager::fadeIn(double seconds)
{
    if (!(volume_ > 0))
        return;
    // fadeIn climbs back to the volume in force, so it has to be saved before the volume is set to
    // 0; from silence there is nothing to climb to.
    const double former = volume_;
    setVolume(0);
    fadeTo(former, seconds);
}

void SoundManager::fadeOut(double seconds)
{
    if (!(volume_ > 0))
        return;
    fadeTo(0, seconds);
}

void SoundManager::fadeTo(double target, double seconds)
{
    fadeTarget_ = target;
    // A speed of 0 makes the next step end the fade at the target; a division by a zero time
    // would give an infinite or undefined speed and a volume that never settles.
    fadeSpeed_ = seconds > 0 ? (target - volume_) / seconds : 0;
    tick_.add(this, &SoundManager::updateFade);
}

platform::SoundChannel SoundManager::start(const std::string& soundType, int playCount)
{
    const auto cached = sounds_.find(soundType);
    const std::shared_ptr<const platform::PcmSound> sound
        = cached != sounds_.end() ? cached->second : cacheSound(soundType);
    if (sound == nullptr)
        return 0;
    const platform::SoundChannel channel = device_.play(sound, 0, playCount, volume_);
    // Channel 0 means nothing plays, so it is never recorded.
    if (channel != 0)
        playing_.push_back({ soundType, channel });
    return channel;
}

std::shared_ptr<const platform::PcmSound> SoundManager::cacheSound(const std::string& soundType)
{
    std::shared_ptr<const platform::PcmSound> sound = device_.findSound(soundType);
    // A failed lookup is not stored: the next request asks the device again, and a sound cached
    // earlier stays.
    if (sound != nullptr)
        sounds_[soundType] = sound;
    return sound;
}

void SoundManager::soundComplete(platform::SoundChannel channel)
{
    const auto found
        = std::find_if(playing_.begin(), playing_.end(), [&](const Playback& p) { return p.channel == channel; });
    if (found == playing_.end())
        return;
    playing_.erase(found);
    device_.stop(channel);
}

void SoundManager::updateFade(double seconds)
{
    // From 0.8 to 0 over 2 s the speed is -0.4, so a tick of 0.5 s gives 0.6. A step past the
    // target is cut back to it below.
    double next = volume_ + seconds * fadeSpeed_;
    const bool over
        = (fadeSpeed_ < 0 && next <= fadeTarget_) || (fadeSpeed_ > 0 && next >= fadeTarget_) || fadeSpeed_ == 0;
    if (over) {
        next = fadeTarget_;
        // Cleared so that, with no fade running, playSound judges silence by the volume alone.
        fadeTarget_ = 0;
        tick_.remove(this, &SoundManager::updateFade);
    }
    setVolume(next);
}

} // namespace engine
