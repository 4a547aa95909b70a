#pragma once

#include "platform/Event.h"
#include "platform/Signal.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

// The display-tree listeners of one object, by event type and phase. Unlike a Signal, a dispatch
// calls the listeners that were there when it started, even those removed meanwhile, so the press
// that disables a button still reaches every listener of that press. A listener whose object (a
// Subscriber) is destroyed is never called again.
class EventListenerList final : public SignalBase {
public:
    struct Entry {
        EventType type { EventType::added };
        bool capture { false };
        const void* object { nullptr };
        std::array<unsigned char, 2 * sizeof(void*)> fn {};
        ListenerId id { 0 };
        Subscriber* subscriber { nullptr };
        std::function<void(Event&)> call;
        bool destroyed { false };
    };
    using Snapshot = std::vector<std::shared_ptr<Entry>>;

    EventListenerList() = default;
    ~EventListenerList();

    template <typename C> void add(EventType type, C* object, void (C::*member)(Event&), bool capture)
    {
        auto entry = keyOf(type, object, member, capture);
        if (find(*entry) != nullptr)
            return;
        entry->call = [object, member](Event& event) { (object->*member)(event); };
        if constexpr (std::is_base_of_v<Subscriber, C>)
            entry->subscriber = static_cast<Subscriber*>(object);
        insert(std::move(entry));
    }
    template <typename C> void remove(EventType type, C* object, void (C::*member)(Event&), bool capture)
    {
        erase(*keyOf(type, object, member, capture));
    }
    template <typename C>
    [[nodiscard]] bool has(EventType type, C* object, void (C::*member)(Event&), bool capture) const
    {
        return find(*keyOf(type, object, member, capture)) != nullptr;
    }

    ListenerId add(EventType type, std::function<void(Event&)> call, bool capture);
    void remove(ListenerId id);

    [[nodiscard]] bool hasAny(EventType type) const;
    [[nodiscard]] Snapshot snapshot(EventType type, bool capture) const;

private:
    template <typename C, typename M>
    static std::shared_ptr<Entry> keyOf(EventType type, C* object, M member, bool capture)
    {
        static_assert(sizeof(M) <= sizeof(Entry::fn), "member function pointer too large");
        auto entry = std::make_shared<Entry>();
        entry->type = type;
        entry->capture = capture;
        entry->object = object;
        std::memcpy(entry->fn.data(), &member, sizeof(M));
        return entry;
    }

    [[nodiscard]] const std::shared_ptr<Entry>* find(const Entry& key) const;
    void insert(std::shared_ptr<Entry> entry);
    void erase(const Entry& key);
    void forget(Subscriber* subscriber) override;

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ { 1 };
};

} // namespace platform
