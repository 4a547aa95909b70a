#pragma once

#include "art/sound/SoundFormat.h"
#include "art/sound/SoundSource.h"

namespace zorvath::art {

// Gives every catalogued type its own copy of the same few frames of a quiet tone, at no cost:
// for tests that need the sounds registered but never listen to them.
class StubSoundSource : public SoundSource {
public:
    explicit StubSoundSource(SoundFormat format = {}, int frames = 64);

    [[nodiscard]] std::shared_ptr<const platform::PcmSound> makeSound(std::string_view soundType) const override;

private:
    std::shared_ptr<const platform::PcmSound> stub;
};

} // namespace zorvath::art
