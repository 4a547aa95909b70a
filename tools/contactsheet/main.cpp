// Renders the art for a look: a contact sheet per symbol and stills of the whole scene.
//
//   zorvath_contactsheet <directory> [symbol ...]
//
// With symbol names only those sheets are written (and no scene stills).

#include "ContactSheet.h"
#include "SceneStill.h"

#include "art/ArtCatalogue.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <output directory> [symbol ...]\n";
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        const auto& catalogue = zorvath::art::ArtCatalogue::standard();
        std::vector<std::string> names(argv + 2, argv + argc);
        const bool everything = names.empty();
        if (everything)
            names = catalogue.names();
        // The scale of a 1920 x 1080 screen.
        const zorvath::contactsheet::ContactSheet sheets(catalogue, 1080.0 / 410.0);
        for (const std::string& name : names)
            std::cout << sheets.write(name, directory / "symbols").string() << '\n';
        if (everything) {
            const zorvath::contactsheet::SceneStill still(catalogue);
            using Look = zorvath::contactsheet::SceneStill::Look;
            for (const auto& [width, height] : { std::pair { 1920, 1080 }, { 1024, 768 }, { 3840, 1080 } }) {
                for (Look look : { Look::bright, Look::spotlights, Look::blackout, Look::glare, Look::evileye })
                    std::cout << still.write(width, height, look, directory).string() << '\n';
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "contact sheet: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
