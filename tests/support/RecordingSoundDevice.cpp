/*
 * Keeps one record per playback and moves its flags as calls arrive, without making a sound.
 * `play` and `playGenerated` append a record under a fresh channel number; `pump` then checks each
 * playing record against the clock, or asks its sample request for more, and queues the channels
 * that ran out for `nextCompletion` to hand out oldest first. Channel numbers only rise and
 * erasing keeps the order, so the list stays sorted, which `findPlayback` depends on.
 */
#include "support/RecordingSoundDevice.h"

#include <algorithm>
#include <cmath>

namespace platform {

void RecordingSoundDevice::registerSound(const std::string& soundType, std::shared_ptr<const PcmSound> sound)
{
    sounds_[soundType] = std::move(sound);
}

std::shared_ptr<const PcmSound> RecordingSoundDevice::findSound(const std::string& soundType) const
{
    ++lookups;
    const auto found = sounds_.find(soundType);
    return found != sounds_.end() ? found->second : nullptr;
}

SoundChannel RecordingSoundDevice::play(
    const std::shared_ptr<const PcmSound>& sound, double startMilliseconds, int playCount, double volume)
{
    // Channel numbers start at 1, so 0 can stand for a refused play.
    if (!playable || sound == nullptr || playCount < 1)
        return 0;
    Playback playback;
    playback.channel = nextChannel_++;
    // Compares pointers, not contents, and runs to the end: a sound registered under two types
    // gets the later one in the map's key order.
    for (const auto& [type, registered] : sounds_) {
        if (registered == sound)
            playback.soundType = type;
    }
    playback.sound = sound;
    playback.startMilliseconds = startMilliseconds;
    playback.playCount = playCount;
    playback.volume = volume;
    playback.volumes.push_back(volume);
    playback.startedAt = clock_.getTimer();
    playbacks_.push_back(std::move(playback));
    // The record is stored by now, so `find` already knows the channel inside the callback.
    if (onPlay)
        onPlay(playbacks_.back());
    return playbacks_.back().channel;
}

SoundChannel RecordingSoundDevice::playGenerated(SampleRequest request, double volume)
{
    if (!playable || !request)
        return 0;
    Playback playback;
    playback.channel = nextChannel_++;
    playback.generated = true;
    playback.playCount = 1;
    playback.volume = volume;
    playback.volumes.push_back(volume);
    playback.startedAt = clock_.getTimer();
    requests_[playback.channel] = std::move(request);
    playbacks_.push_back(std::move(playback));
    if (onPlay)
        onPlay(playbacks_.back());
    return playbacks_.back().channel;
}

RecordingSoundDevice::Playback* RecordingSoundDevice::findPlayback(SoundChannel channel)
{
    // The bisection stops at the first channel not below the wanted one, and `forgetEnded` leaves
    // gaps, hence the equality test: with channels 2 and 5 left, asking for 3 lands on 5 and gives
    // null.
    const auto found = std::lower_bound(playbacks_.begin(), playbacks_.end(), channel,
        [](const Playback& playback, SoundChannel wanted) { return playback.channel < wanted; });
    return found != playbacks_.end() && found->channel == channel ? &*found : nullptr;
}

const RecordingSoundDevice::Playback* RecordingSoundDevice::find(SoundChannel channel) const
{
    return const_cast<RecordingSoundDevice*>(this)->findPlayback(channel);
}

// The pointers lead into the list itself: starting a playback or calling `forgetEnded` can leave
// them dangling.
std::vector<const RecordingSoundDevice::Playback*> RecordingSoundDevice::playing() const
{
    std::vector<const Playback*> result;
    for (const Playback& playback : playbacks_) {
        if (playback.playing)
            result.push_back(&playback);
    }
    return result;
}

void RecordingSoundDevice::forgetEnded()
{
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.playing; });
}

void RecordingSoundDevice::setVolume(SoundChannel channel, double volume)
{
    volumeWrites.push_back(channel);
    Playback* playback = findPlayback(channel);
    // An ended playback keeps its last volume, though the call is still logged above.
    if (playback == nullptr || !playback->playing)
        return;
    playback->volume = volume;
    playback->volumes.push_back(volume);
}

void RecordingSoundDevice::stop(SoundChannel channel)
{
    stopCalls.push_back(channel);
    // Withdraws a completion that `pump` queued but nobody has fetched yet, so a stopped channel
    // does not report its end from the queue afterwards.
    std::erase(completions_, channel);
    Playback* playback = findPlayback(channel);
    // Only a playing record changes, so each ends as stopped or as completed, not both.
    if (playback == nullptr || !playback->playing)
        return;
    playback->playing = false;
    playback->stopped = true;
    requests_.erase(channel);
}

void RecordingSoundDevice::pump()
{
    const std::int64_t now = clock_.getTimer();
    // Indices, not references: a sample request may start another playback.
    for (std::size_t i = 0; i < playbacks_.size(); ++i) {
        if (!playbacks_[i].playing)
            continue;
        if (playbacks_[i].generated) {
            const SoundChannel channel = playbacks_[i].channel;
            // A copy, because the request may stop its own channel, which erases the stored
            // function while it runs.
            const SampleRequest request = requests_[channel];
            std::vector<std::int16_t> samples;
            ++playbacks_[i].requests;
            request(samples);
            Playback& playback = playbacks_[i];
            // No samples means the generated sound is over. `playing` is tested again since the
            // request may have stopped the channel itself, and then no completion is due.
            if (samples.empty() && playback.playing) {
                end(playback);
                completions_.push_back(channel);
            }
            continue;
        }
        Playback& playback = playbacks_[i];
        if (playback.playCount == LOOP_FOREVER)
            continue;
        // The start offset is taken off every round: a 2 s sound started at 500 ms and played 3
        // times ends 3 * 1500 = 4500 ms after `startedAt`. An offset past the sound's end gives
        // length 0, so the next pump ends it.
        const double length = std::max(0.0, playback.sound->durationSeconds() * 1000 - playback.startMilliseconds);
        const auto endsAt = playback.startedAt + static_cast<std::int64_t>(std::ceil(length * playback.playCount));
        if (now >= endsAt) {
            end(playback);
            completions_.push_back(playback.channel);
        }
    }
}

std::shared_ptr<const PcmSound> RecordingSoundDevice::addSound(const std::string& soundType)
{
    auto sound = std::make_shared<PcmSound>();
    sound->samples.assign(64, 0);
    sounds_[soundType] = sound;
    return sound;
}

void RecordingSoundDevice::complete(SoundChannel channel)
{
    if (Playback* playback = findPlayback(channel); playback != nullptr && playback->playing)
        end(*playback);
    // Dispatched directly rather than queued, so this completion does not come out of
    // `nextCompletion` as well.
    soundComplete.dispatch(channel);
}

// Leaves reporting to the caller: `pump` queues the channel, `complete` dispatches it.
void RecordingSoundDevice::end(Playback& playback)
{
    playback.playing = false;
    playback.completed = true;
    requests_.erase(playback.channel);
}

std::optional<SoundChannel> RecordingSoundDevice::nextCompletion()
{
    if (completions_.empty())
        return std::nullopt;
    const SoundChannel channel = completions_.front();
    completions_.pop_front();
    return channel;
}

} // namespace platform
