#pragma once

#include "platform/Signal.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

// The signal listeners of one visit of a state, removed together by `clear`. A listener is one
// member function of one object, as with Signal::add: adding it again is ignored. Each is held
// by its connection, so a signal that goes first simply forgets it, and a new signal in its
// place starts with no listener of this holder.
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    template <typename C, typename... Args>
    void add(platform::Signal<Args...>& signal, C* object, void (C::*member)(Args...))
    {
        const Key key = keyOf(&signal, object, member);
        if (find(key) != entries_.end())
            return;
        // A signal that is gone may have left its place to a new one.
        std::erase_if(entries_, [](const Entry& entry) { return !entry.connection.connected(); });
        entries_.push_back({ key, signal.connect([object, member](Args... args) { (object->*member)(args...); }) });
    }

    // Removes one listener at once, before the rest go.
    template <typename C, typename... Args>
    void remove(platform::Signal<Args...>& signal, C* object, void (C::*member)(Args...))
    {
        const auto found = find(keyOf(&signal, object, member));
        if (found != entries_.end())
            entries_.erase(found);
    }

    // Holds a connection another dispatcher returned, until `clear`.
    void hold(platform::Connection connection) { entries_.push_back({ Key {}, std::move(connection) }); }

    // Removes every listener. One may be running: it goes on to its end but is called no more.
    void clear() { entries_.clear(); }

    [[nodiscard]] bool empty() const { return entries_.empty(); }

private:
    struct Key {
        const void* signal { nullptr };
        const void* object { nullptr };
        std::array<unsigned char, 2 * sizeof(void*)> member {};

        [[nodiscard]] bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        platform::Connection connection;
    };

    template <typename C, typename M> static Key keyOf(const void* signal, C* object, M member)
    {
        static_assert(sizeof(M) <= sizeof(Key::member), "member function pointer too large");
        Key key { signal, object, {} };
        std::memcpy(key.member.data(), &member, sizeof(M));
        return key;
    }

    [[nodiscard]] std::vector<Entry>::iterator find(const Key& key)
    {
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->key.signal != nullptr && entry->key == key && entry->connection.connected())
                return entry;
        }
        return entries_.end();
    }

    std::vector<Entry> entries_;
};

} // namespace engine
