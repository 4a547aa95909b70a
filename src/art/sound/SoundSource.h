#pragma once

#include "platform/SoundDevice.h"

#include <memory>
#include <string_view>

namespace zorvath::art {

// Where the PCM of a sound type comes from: synthesised for the game, tiny stubs for tests that
// only need every type to exist. Safe to call from any thread.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    // The sound of a catalogued type, or none for an unknown type.
    [[nodiscard]] virtual std::shared_ptr<const platform::PcmSound> makeSound(std::string_view soundType) const = 0;
};

} // namespace zorvath::art
