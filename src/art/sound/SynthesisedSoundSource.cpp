/*
 * Renders a catalogued sound on request: the name is looked up, its synthesiser runs at the
 * configured sample rate, and the clip is converted to PCM with the configured channel count. The
 * constructor checks format and timings once, so makeSound relies on them being in range.
 */
#include "art/sound/SynthesisedSoundSource.h"

#include "art/sound/SoundCatalogue.h"

#include <stdexcept>

namespace zorvath::art {

SynthesisedSoundSource::SynthesisedSoundSource(SoundFormat f, SoundTimings t)
    : format(f)
    , timings(t)
{
    // Below 8 kHz the shapes of the sounds no longer fit; above 192 kHz nothing plays it.
    if (format.sampleRate < 8000 || format.sampleRate > 192000)
        throw std::invalid_argument("sound sample rate must be from 8000 to 192000 Hz");
    if (format.channels < 1 || format.channels > 8)
        throw std::invalid_argument("sound channel count must be from 1 to 8");
    // One frame would last 0 s. 60 frames give 59 / 30 = 1.97 s and pass; 61 give exactly 2 s and
    // are refused.
    if (timings.meterFrames < 2 || timings.meterSeconds() >= 2.0)
        throw std::invalid_argument("meter frame count must be from 2 to 60");
    // Here the limit itself is allowed: 31 frames last exactly 1 s.
    if (timings.eyeClosingFrames < 2 || timings.eyeClosingSeconds() > 1.0)
        throw std::invalid_argument("eye-closing frame count must be from 2 to 31");
}

std::shared_ptr<const platform::PcmSound> SynthesisedSoundSource::makeSound(std::string_view soundType) const
{
    const SoundCatalogueEntry* entry = findSoundEntry(soundType);
    if (entry == nullptr)
        return nullptr;
    // Nothing is cached, so each call synthesises the sound afresh and returns a separate object.
    return std::make_shared<const platform::PcmSound>(
        toPcm(entry->synthesise(format.sampleRate, timings), format.channels));
}

} // namespace zorvath::art
