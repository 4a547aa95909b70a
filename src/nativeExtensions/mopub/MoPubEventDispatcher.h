#pragma once

#include "nativeExtensions/mopub/MoPubEvent.h"
#include "platform/Signal.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorvath {

// Listeners by event type: a listener is one member function of one object, added once per type;
// an event reaches the listeners of its type in the order they were added.
class MoPubEventDispatcher {
public:
    using Listeners = platform::Signal<const MoPubEvent&>;

    MoPubEventDispatcher() = default;
    MoPubEventDispatcher(const MoPubEventDispatcher&) = delete;
    MoPubEventDispatcher& operator=(const MoPubEventDispatcher&) = delete;

    template <typename C> void addEventListener(std::string_view type, C* object, void (C::*member)(const MoPubEvent&))
    {
        listenersFor(type).add(object, member);
    }
    template <typename C>
    void removeEventListener(std::string_view type, C* object, void (C::*member)(const MoPubEvent&))
    {
        if (Listeners* listeners = find(type))
            listeners->remove(object, member);
    }
    template <typename C>
    [[nodiscard]] bool hasEventListener(std::string_view type, C* object, void (C::*member)(const MoPubEvent&))
    {
        Listeners* listeners = find(type);
        return listeners != nullptr && listeners->has(object, member);
    }
    // A listener without an identity of its own; it listens while the connection lives.
    [[nodiscard]] platform::Connection connect(std::string_view type, std::function<void(const MoPubEvent&)> listener);
    [[nodiscard]] std::size_t numListeners(std::string_view type) const;

    void dispatchEvent(const MoPubEvent& event);

private:
    Listeners& listenersFor(std::string_view type);
    Listeners* find(std::string_view type);

    std::map<std::string, Listeners, std::less<>> listeners_;
};

} // namespace zorvath
