/*
 * Keeps a map from symbol name to factory and builds a new display object for each request. The
 * shared catalogue is filled by four register functions the first time it is asked for and is
 * const afterwards, so lookups leave it unchanged.
 */
#include "art/ArtCatalogue.h"

#include "platform/Error.h"

#include <stdexcept>

namespace zorvath::art {

void ArtCatalogue::add(std::string name, ArtFactory factory)
{
    if (factories_.contains(name))
        throw std::logic_error("art symbol added twice: " + name);
    // `name` is moved only here, after the duplicate test and its message have finished with it.
    factories_.emplace(std::move(name), std::move(factory));
}

bool ArtCatalogue::has(std::string_view name) const
{
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<platform::DisplayObject> ArtCatalogue::create(std::string_view name) const
{
    const auto found = factories_.find(name);
    if (found == factories_.end())
        throw platform::Error("no art symbol named " + std::string(name));
    return found->second();
}

std::vector<std::string> ArtCatalogue::names() const
{
    std::vector<std::string> result;
    result.reserve(factories_.size());
    // The map is ordered, so the names come out sorted, not in the order they were added.
    for (const auto& entry : factories_)
        result.push_back(entry.first);
    return result;
}

const ArtCatalogue& ArtCatalogue::standard()
{
    // If a registration throws, the static stays unset and the next call builds it again from the
    // start.
    static const ArtCatalogue catalogue = [] {
        ArtCatalogue built;
        registerMachineAndPitchArt(built);
        registerBatsmanTvAndHudArt(built);
        registerStadiumArt(built);
        registerScreenArt(built);
        return built;
    }();
    return catalogue;
}

} // namespace zorvath::art
