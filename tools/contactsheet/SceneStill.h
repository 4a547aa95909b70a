#pragma once

#include "art/ArtCatalogue.h"

#include <filesystem>
#include <string>

namespace zorvath::contactsheet {

// The whole stadium scene as the game stacks it, composed from the layout values and whatever
// symbols the catalogue holds (a missing symbol leaves its layer out).
class SceneStill {
public:
    // The stadium's lighting states.
    enum class Look { bright, spotlights, blackout, glare, evileye };

    explicit SceneStill(const art::ArtCatalogue& catalogue)
        : catalogue_(catalogue)
    { }

    // Writes one PNG of a screen of `width` x `height` pixels and returns its path.
    std::filesystem::path write(int width, int height, Look look, const std::filesystem::path& directory) const;

private:
    const art::ArtCatalogue& catalogue_;
};

} // namespace zorvath::contactsheet
