/*
 * Plays sounds and generated sample streams over SDL_mixer, with one slot for each mixer channel.
 * A free slot is filled through `start`, which returns a handle. When a channel ends by itself,
 * the audio thread moves its handle from `playing_` to `ended_`, and `pump` on the main thread
 * then frees the slot and queues the handle for `nextCompletion`. Only `playing_` and `ended_` are
 * shared under `mutex_`; the slots and completions belong to the main thread, so a slot whose
 * sound has run out stays taken until the next `pump`.
 */
#include "platform/MixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// SDL_mixer's completion callback carries no user data: it reaches the device through this.
std::atomic<MixerSoundDevice*> activeDevice { nullptr };

constexpr int DEVICE_RATE = SoundDevice::GENERATED_SAMPLE_RATE;
constexpr int DEVICE_CHANNELS = 2;
// One S16 sample is 2 bytes, so a stereo frame is 4.
constexpr int BYTES_PER_FRAME = DEVICE_CHANNELS * 2;
// A generated sound is asked for more while less than this much (about 90 ms) is waiting.
constexpr std::size_t GENERATED_LOOKAHEAD_SAMPLES = 4096 * DEVICE_CHANNELS;

int mixerVolume(double volume)
{
    // Written as a negated test so that NaN also gives 0. Above 1 the volume is capped; below, it
    // is rounded to the mixer's steps: 0.5 becomes 64, and 0.003 becomes 0.384, which rounds to
    // silence.
    if (!(volume > 0))
        return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

} // namespace

void MixerSoundDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    // For a chunk made by Mix_QuickLoad_RAW this frees only the chunk's header. The sample bytes
    // belong to the sound, to `converted_` or to `silence_`.
    Mix_FreeChunk(chunk);
}

MixerSoundDevice::MixerSoundDevice()
    : limiter_(DEVICE_RATE, DEVICE_CHANNELS)
{
    // Each failure below undoes just what had succeeded before it and leaves `open_` false, which
    // turns the playing methods into no-ops.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "zorvath: no audio, sound is off: %s\n", SDL_GetError());
        return;
    }
    // No format change allowed: SDL converts to the device, so every buffer here is S16 stereo.
    if (Mix_OpenAudioDevice(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "zorvath: no audio device, sound is off: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    MixerSoundDevice* expected = nullptr;
    // Claims the callback's single target only if no other device holds it. SDL_mixer counts its
    // opens, so the close below undoes this one and the first device keeps playing.
    if (!activeDevice.compare_exchange_strong(expected, this)) {
        std::fprintf(stderr, "zorvath: a second sound device stays silent\n");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ChannelFinished(&MixerSoundDevice::channelFinished);
    // Sounds that stack at one moment (a level's start, a six) are held under the ceiling.
    Mix_SetPostMix(&MixerSoundDevice::limitMix, &limiter_);
    // 4096 frames, 16384 bytes, looped as the carrier under every generated sound.
    silence_.assign(4096 * BYTES_PER_FRAME, 0);
    // The audio thread appends to this; room enough that it never allocates there.
    ended_.reserve(CHANNELS * 4);
    open_ = true;
}

MixerSoundDevice::~MixerSoundDevice()
{
    // A device that never opened holds neither the mixer nor `activeDevice`, so it must not touch
    // either: both may belong to another device.
    if (!open_)
        return;
    stopAll();
    Mix_ChannelFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    // Chunks go only after their channels are halted, and before the mixer closes. Within a slot
    // the chunk goes before the sound it may point into.
    for (Slot& slot : slots_) {
        slot.chunk.reset();
        slot.sound.reset();
    }
    Mix_CloseAudio();
    activeDevice.store(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundDevice::stopAll()
{
    if (!open_)
        return;
    {
        // Zeroed handles tell `channelFinished`, which runs inside the halt, to note nothing. The
        // lock must be dropped before halting, because that callback takes the same non-recursive
        // mutex on this thread.
        std::lock_guard lock(mutex_);
        playing_.fill(0);
    }
    Mix_HaltChannel(-1);
}

void MixerSoundDevice::registerSound(const std::string& soundType, std::shared_ptr<const PcmSound> sound)
{
    // Replaces a sound registered under the same name. One already playing goes on, since its slot
    // shares ownership of it.
    sounds_[soundType] = std::move(sound);
}

std::shared_ptr<const PcmSound> MixerSoundDevice::findSound(const std::string& soundType) const
{
    const auto found = sounds_.find(soundType);
    return found != sounds_.end() ? found->second : nullptr;
}

// The span owns nothing. It is valid while the sound lives or, for a converted copy, while the
// device does.
std::span<const std::uint8_t> MixerSoundDevice::bytesOf(const std::shared_ptr<const PcmSound>& sound)
{
    // Played as they are: one copy of the samples, not two.
    if (sound->sampleRate == DEVICE_RATE && sound->channels == DEVICE_CHANNELS) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(sound->samples.data());
        return { bytes, sound->samples.size() * sizeof(std::int16_t) };
    }
    return converted(sound);
}

const std::vector<std::uint8_t>& MixerSoundDevice::converted(const std::shared_ptr<const PcmSound>& sound)
{
    const auto found = converted_.find(sound.get());
    if (found != converted_.end())
        return found->second.second;
    // References to values in an unordered_map survive later insertions, so chunks that are
    // playing keep valid bytes while more sounds are converted.
    auto& entry = converted_[sound.get()];
    // Holding the sound keeps its address from being reused by another one, which would then find
    // the wrong bytes under this key.
    entry.first = sound;
    std::vector<std::uint8_t>& bytes = entry.second;
    // The empty entry stays in the map, so a sound that cannot be converted yields no bytes on
    // later plays too, without another attempt.
    if (sound->samples.empty() || sound->channels < 1 || sound->channels > 2 || sound->sampleRate <= 0)
        return bytes;
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->sampleRate,
        AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_RATE);
    if (built < 0)
        return bytes;
    const std::size_t length = sound->samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer must have room for the largest intermediate stage, not
    // only for the input.
    bytes.resize(length * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), sound->samples.data(), length);
    if (built == 0)
        return bytes;
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        bytes.clear();
        return bytes;
    }
    // Cuts off the working room, which would otherwise be played as part of the sound. A mono
    // sound of 1000 samples at the device's rate goes in as 2000 bytes and comes out as 4000.
    bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    return bytes;
}

// The slot's index is also the mixer's channel number. A slot is free when its handle is 0,
// whatever the mixer itself reports for the channel.
int MixerSoundDevice::findFreeSlot() const
{
    for (int i = 0; i < CHANNELS; ++i) {
        if (slots_[static_cast<std::size_t>(i)].handle == 0)
            return i;
    }
    return -1;
}

int MixerSoundDevice::slotOf(SoundChannel channel) const
{
    // Free slots hold 0, so searching for 0 would find one of them.
    if (channel == 0)
        return -1;
    for (int i = 0; i < CHANNELS; ++i) {
        if (slots_[static_cast<std::size_t>(i)].handle == channel)
            return i;
    }
    return -1;
}

// Expects a free slot and, for a generated sound, its generator and request already stored there.
// On success the slot takes over the sound and the chunk; on failure the result is 0 and the slot
// is free again.
SoundChannel MixerSoundDevice::start(int slot, std::shared_ptr<const PcmSound> sound,
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk, int loops, double volume)
{
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    const SoundChannel handle = nextHandle_++;
    // The handle is known to the callback before the first sample, and the volume is set
    // before the channel starts, so a quiet sound never begins at full volume.
    {
        std::lock_guard lock(mutex_);
        playing_[static_cast<std::size_t>(slot)] = handle;
    }
    Mix_Volume(slot, mixerVolume(volume));
    // Registered before the channel starts, so the first buffer already passes through it. The
    // effect gets a bare pointer: the slot must keep the generator until the channel has stopped.
    if (entry.generator != nullptr)
        Mix_RegisterEffect(slot, &MixerSoundDevice::feedGenerated, nullptr, entry.generator.get());
    if (Mix_PlayChannel(slot, chunk.get(), loops) != slot) {
        {
            std::lock_guard lock(mutex_);
            playing_[static_cast<std::size_t>(slot)] = 0;
        }
        Mix_HaltChannel(slot);
        entry.generator.reset();
        entry.request = nullptr;
        return 0;
    }
    // A very short sound may have ended by now. Its handle then waits in `ended_`, which `pump`
    // reads later on this same thread, when the slot already carries the handle.
    entry.handle = handle;
    entry.sound = std::move(sound);
    entry.chunk = std::move(chunk);
    return handle;
}

SoundChannel MixerSoundDevice::play(
    const std::shared_ptr<const PcmSound>& sound, double startMilliseconds, int playCount, double volume)
{
    if (!open_ || sound == nullptr || playCount < 1)
        return 0;
    const int slot = findFreeSlot();
    if (slot < 0)
        return 0;
    const std::span<const std::uint8_t> bytes = bytesOf(sound);
    std::size_t offset = 0;
    if (startMilliseconds > 0) {
        // Floored to whole frames, so playback never begins between a left and a right sample. At
        // a rate of 44100, 10.01 ms would be 441.441 frames, thus frame 441 and byte 1764.
        const double frames = std::floor(startMilliseconds * DEVICE_RATE / 1000.0);
        // Compared as doubles first: a huge start time would not fit the integer cast.
        offset = frames * BYTES_PER_FRAME >= static_cast<double>(bytes.size())
            ? bytes.size()
            : static_cast<std::size_t>(frames) * BYTES_PER_FRAME;
    }
    // Catches a start at or past the end, and a sound with no bytes at all.
    if (offset >= bytes.size())
        return 0;
    // The chunk only points into the bytes: the slot holds the sound as long as the chunk, and a
    // converted copy stays as long as the device.
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(
        Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes.data() + offset), static_cast<Uint32>(bytes.size() - offset)));
    if (chunk == nullptr)
        return 0;
    // The mixer counts repeats after the first pass: a play count of 3 gives 2, and 1 gives 0.
    // Each repeat begins at the chunk's start, so at `startMilliseconds` and not at the head of
    // the sound.
    const int loops = playCount == LOOP_FOREVER ? -1 : playCount - 1;
    return start(slot, sound, std::move(chunk), loops, volume);
}

SoundChannel MixerSoundDevice::playGenerated(SampleRequest request, double volume)
{
    if (!open_ || !request)
        return 0;
    const int slot = findFreeSlot();
    if (slot < 0)
        return 0;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(
        Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size())));
    if (chunk == nullptr)
        return 0;
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    // Stored before `start`, which registers the effect only if the slot has a generator. Nothing
    // is requested yet: the channel gives silence until `pump` has fetched the first samples.
    entry.generator = std::make_shared<Generator>();
    entry.request = std::move(request);
    return start(slot, nullptr, std::move(chunk), -1, volume);
}

void MixerSoundDevice::setVolume(SoundChannel channel, double volume)
{
    const int slot = slotOf(channel);
    if (slot >= 0)
        Mix_Volume(slot, mixerVolume(volume));
}

double MixerSoundDevice::volumeOf(SoundChannel channel) const
{
    const int slot = slotOf(channel);
    // Passing -1 reads the volume without changing it. What comes back is the rounded step: a
    // volume of 0.3 was set as 38 and reads as 0.296875.
    return slot >= 0 ? static_cast<double>(Mix_Volume(slot, -1)) / MIX_MAX_VOLUME : 0.0;
}

void MixerSoundDevice::stop(SoundChannel channel)
{
    const int slot = slotOf(channel);
    if (slot >= 0) {
        {
            std::lock_guard lock(mutex_);
            playing_[static_cast<std::size_t>(slot)] = 0;
        }
        Mix_HaltChannel(slot);
        release(slot);
    }
    // The sound may have ended already, with its handle waiting in either queue. Erasing it from
    // both means a stopped sound is not reported as completed afterwards.
    std::erase(completions_, channel);
    std::lock_guard lock(mutex_);
    std::erase(ended_, channel);
}

// Call it only once the channel has stopped, as the audio thread reads the chunk's bytes and the
// generator until then.
void MixerSoundDevice::release(int slot)
{
    Slot& entry = slots_[static_cast<std::size_t>(slot)];
    entry.handle = 0;
    entry.chunk.reset();
    entry.sound.reset();
    entry.generator.reset();
    entry.request = nullptr;
}

void MixerSoundDevice::finishGenerated(int slot)
{
    // Read first, since `release` zeroes it. The silence loops forever, so no natural end will
    // report this sound and the completion is queued here by hand.
    const SoundChannel handle = slots_[static_cast<std::size_t>(slot)].handle;
    {
        std::lock_guard lock(mutex_);
        playing_[static_cast<std::size_t>(slot)] = 0;
    }
    Mix_HaltChannel(slot);
    release(slot);
    completions_.push_back(handle);
}

void MixerSoundDevice::pump()
{
    if (!open_)
        return;
    std::vector<SoundChannel> ended;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short, so the audio thread hardly waits for it.
        ended.swap(ended_);
    }
    for (const SoundChannel handle : ended) {
        const int slot = slotOf(handle);
        if (slot < 0)
            continue;
        release(slot);
        completions_.push_back(handle);
    }
    for (int i = 0; i < CHANNELS; ++i) {
        Slot& entry = slots_[static_cast<std::size_t>(i)];
        if (entry.generator == nullptr || entry.handle == 0)
            continue;
        bool drained = false;
        bool wantsMore = false;
        {
            std::lock_guard lock(entry.generator->mutex);
            // Both are needed: after the request has run dry, the samples still queued must play
            // out.
            drained = entry.generator->ended && entry.generator->samples.empty();
            wantsMore = !entry.generator->ended && entry.generator->samples.size() < GENERATED_LOOKAHEAD_SAMPLES;
        }
        if (drained) {
            finishGenerated(i);
            continue;
        }
        if (!wantsMore)
            continue;
        std::vector<std::int16_t> samples;
        // The request is the game's code: it may throw, stop this sound or start others.
        const SampleRequest request = entry.request;
        // `request` is a copy because a stop from inside it clears `entry.request` while it is
        // running. The handle is kept to notice that: each start takes a new number, so a slot
        // that was reused shows a different one.
        const SoundChannel handle = entry.handle;
        // Called without the generator's lock, which the audio thread needs for each buffer.
        request(samples);
        if (slots_[static_cast<std::size_t>(i)].handle != handle)
            continue;
        std::lock_guard lock(entry.generator->mutex);
        // An empty answer ends the sound for good; a later `pump` finishes it once the queue is
        // drained.
        if (samples.empty())
            entry.generator->ended = true;
        entry.generator->samples.insert(entry.generator->samples.end(), samples.begin(), samples.end());
    }
}

std::optional<SoundChannel> MixerSoundDevice::nextCompletion()
{
    if (completions_.empty())
        return std::nullopt;
    const SoundChannel channel = completions_.front();
    completions_.pop_front();
    return channel;
}

void MixerSoundDevice::channelFinished(int channel) noexcept
{
    MixerSoundDevice* device = activeDevice.load();
    if (device == nullptr || channel < 0 || channel >= CHANNELS)
        return;
    // Runs on the audio thread, or inside a halt on the main thread; stop and the generator's
    // end clear the handle first, so only a natural end is noted.
    try {
        std::lock_guard lock(device->mutex_);
        SoundChannel& handle = device->playing_[static_cast<std::size_t>(channel)];
        if (handle == 0)
            return;
        device->ended_.push_back(handle);
        handle = 0;
    } catch (...) {
        // Nothing may leave a callback of the mixer; a completion lost here is the lesser harm.
    }
}

void MixerSoundDevice::limitMix(void* limiter, std::uint8_t* stream, int length) noexcept
{
    // Turns bytes into frames: 4096 bytes are 1024 frames.
    static_cast<MixLimiter*>(limiter)->process(
        reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(std::max(length, 0)) / BYTES_PER_FRAME);
}

void MixerSoundDevice::feedGenerated(int, void* stream, int length, void* data) noexcept
{
    auto* generator = static_cast<Generator*>(data);
    auto* out = static_cast<std::int16_t*>(stream);
    const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    // The main thread holds this only to append a request's samples.
    std::lock_guard lock(generator->mutex);
    const std::size_t given = std::min(wanted, generator->samples.size());
    std::copy_n(generator->samples.begin(), given, out);
    generator->samples.erase(
        generator->samples.begin(), generator->samples.begin() + static_cast<std::ptrdiff_t>(given));
    // Zeros fill what is missing, so a late `pump` is heard as a gap and doesn't end the sound.
    // With 2048 samples wanted and 500 waiting, 1548 zeros follow.
    std::fill(out + given, out + wanted, std::int16_t { 0 });
}

} // namespace platform
