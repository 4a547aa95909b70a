#pragma once

#include "art/sound/SoundBank.h"
#include "art/sound/SoundSource.h"

#include <string>

namespace zorvath {

// Hands out sounds made beforehand, the same objects every time, so a bank made from it holds
// exactly what was registered already, whenever it is made.
class PremadeSoundSource final : public art::SoundSource {
public:
    explicit PremadeSoundSource(art::SoundBank bank)
        : bank_(std::move(bank))
    { }

    [[nodiscard]] std::shared_ptr<const platform::PcmSound> makeSound(std::string_view soundType) const override
    {
        const auto found = bank_.find(soundType);
        return found != bank_.end() ? found->second : nullptr;
    }

private:
    art::SoundBank bank_;
};

} // namespace zorvath
