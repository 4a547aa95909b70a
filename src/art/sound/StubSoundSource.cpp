#include "art/sound/StubSoundSource.h"

#include "art/sound/SoundCatalogue.h"

#include <stdexcept>

namespace zorvath::art {

StubSoundSource::StubSoundSource(SoundFormat format, int frames)
{
    if (format.sampleRate <= 0 || format.channels <= 0 || frames <= 0)
        throw std::invalid_argument("stub sound needs a positive sample rate, channel count and length");
    platform::PcmSound pcm;
    pcm.sampleRate = format.sampleRate;
    pcm.channels = format.channels;
    pcm.samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(format.channels));
    for (int i = 0; i < frames; ++i) {
        // A square wave of 1/8 full scale: not silent, so a mixer under test has something to add.
        const auto value = static_cast<std::int16_t>((i / 8) % 2 == 0 ? 4096 : -4096);
        for (int c = 0; c < format.channels; ++c)
            pcm.samples.push_back(value);
    }
    stub = std::make_shared<const platform::PcmSound>(std::move(pcm));
}

std::shared_ptr<const platform::PcmSound> StubSoundSource::makeSound(std::string_view soundType) const
{
    // A sample of its own for each type, so a recorder that names a playback by its sample
    // names the right one.
    return findSoundEntry(soundType) != nullptr ? std::make_shared<const platform::PcmSound>(*stub) : nullptr;
}

} // namespace zorvath::art
