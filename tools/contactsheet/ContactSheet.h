#pragma once

#include "art/ArtCatalogue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvath::contactsheet {

// One PNG per symbol: the symbol at each of its labels and at a few frames spread over its
// timeline, on a checkerboard (so translucency shows), its registration point marked.
class ContactSheet {
public:
    ContactSheet(const art::ArtCatalogue& catalogue, double scale)
        : catalogue_(catalogue)
        , scale_(scale)
    { }

    // Writes `<directory>/<name>.png` and returns its path.
    std::filesystem::path write(const std::string& name, const std::filesystem::path& directory) const;

    // The frames a sheet shows for a timeline: first, each label, a few between, the last.
    [[nodiscard]] static std::vector<int> framesToShow(int totalFrames, const std::vector<int>& labelFrames);

private:
    const art::ArtCatalogue& catalogue_;
    double scale_;
};

} // namespace zorvath::contactsheet
