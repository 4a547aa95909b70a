#pragma once

#include "platform/DisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath::art {

using ArtFactory = std::function<std::unique_ptr<platform::DisplayObject>()>;

// Every authored symbol by its name. Each `create` builds a new instance.
class ArtCatalogue {
public:
    // Adding a name twice is a programming error and throws.
    void add(std::string name, ArtFactory factory);
    [[nodiscard]] bool has(std::string_view name) const;
    // A new instance of the symbol; an unknown name throws platform::Error.
    [[nodiscard]] std::unique_ptr<platform::DisplayObject> create(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;

    // The catalogue of every symbol of the game, built once.
    [[nodiscard]] static const ArtCatalogue& standard();

private:
    std::map<std::string, ArtFactory, std::less<>> factories_;
};

// The symbol groups; each adds its symbols to the catalogue.
void registerMachineAndPitchArt(ArtCatalogue& catalogue);
void registerBatsmanTvAndHudArt(ArtCatalogue& catalogue);
void registerStadiumArt(ArtCatalogue& catalogue);
void registerScreenArt(ArtCatalogue& catalogue);

} // namespace zorvath::art
