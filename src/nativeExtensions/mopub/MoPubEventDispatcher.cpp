/*
 * Keeps one signal per event type and passes each event to the signal of its type. Adding a
 * listener creates the signal on first use, while dispatching, removing and asking only look it up
 * and so leave the map unchanged.
 */
#include "nativeExtensions/mopub/MoPubEventDispatcher.h"

namespace zorvath {

platform::Connection MoPubEventDispatcher::connect(
    std::string_view type, std::function<void(const MoPubEvent&)> listener)
{
    return listenersFor(type).connect(std::move(listener));
}

std::size_t MoPubEventDispatcher::numListeners(std::string_view type) const
{
    // The map's std::less<> comparator allows a search by string_view without building a string.
    const auto found = listeners_.find(type);
    return found == listeners_.end() ? 0 : found->second.numListeners();
}

void MoPubEventDispatcher::dispatchEvent(const MoPubEvent& event)
{
    // An event whose type never had a listener finds no signal and is dropped.
    if (Listeners* listeners = find(event.type()))
        listeners->dispatch(event);
}

MoPubEventDispatcher::Listeners& MoPubEventDispatcher::listenersFor(std::string_view type)
{
    // Map nodes never move, so a signal stays put while others are added.
    return listeners_.try_emplace(std::string(type)).first->second;
}

MoPubEventDispatcher::Listeners* MoPubEventDispatcher::find(std::string_view type)
{
    const auto found = listeners_.find(type);
    return found == listeners_.end() ? nullptr : &found->second;
}

} // namespace zorvath
