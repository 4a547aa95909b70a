#pragma once

#include "art/sound/SoundFormat.h"
#include "art/sound/SoundSource.h"
#include "art/sound/SoundTimings.h"

namespace zorvath::art {

// Runs each sound type's synthesiser at the device's sample rate and channel count.
class SynthesisedSoundSource : public SoundSource {
public:
    // Throws std::invalid_argument for a format or timings no sound can be made for.
    explicit SynthesisedSoundSource(SoundFormat format = {}, SoundTimings timings = {});

    [[nodiscard]] std::shared_ptr<const platform::PcmSound> makeSound(std::string_view soundType) const override;

private:
    SoundFormat format;
    SoundTimings timings;
};

} // namespace zorvath::art
