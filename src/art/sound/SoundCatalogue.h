#pragma once

#include "art/sound/AudioClip.h"
#include "art/sound/SoundTimings.h"

#include <span>
#include <string_view>

namespace zorvath::art {

using SoundSynthesiser = AudioClip (*)(int sampleRate, const SoundTimings& timings);

struct SoundCatalogueEntry {
    std::string_view soundType;
    SoundSynthesiser synthesise;
    // Played as a loop: its last frame runs on into its first.
    bool looped;
};

// Every sound type the game plays, with its synthesiser.
[[nodiscard]] std::span<const SoundCatalogueEntry> soundCatalogue();
// The entry of a sound type, or none.
[[nodiscard]] const SoundCatalogueEntry* findSoundEntry(std::string_view soundType);

} // namespace zorvath::art
