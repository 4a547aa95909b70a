/*
 * Stores listeners as shared entries, so a snapshot taken for a dispatch keeps them alive after
 * they leave the list. Plain removal only takes an entry out and leaves running snapshots as they
 * are; the death of the list or of a subscriber also sets `destroyed`, which those snapshots can
 * see. A subscriber is linked to the list once, however many entries it has.
 */
#include "platform/EventListenerList.h"

#include <algorithm>

namespace platform {

EventListenerList::~EventListenerList()
{
    for (auto& entry : entries_) {
        // A dispatch under way holds the entries; an object destroyed by a listener is heard no more.
        entry->destroyed = true;
        if (entry->subscriber != nullptr)
            unlink(entry->subscriber, this);
    }
}

ListenerId EventListenerList::add(EventType type, std::function<void(Event&)> call, bool capture)
{
    auto entry = std::make_shared<Entry>();
    entry->type = type;
    entry->capture = capture;
    // Ids start at 1, because 0 marks the entries added as object and member function, which
    // `find` looks up.
    entry->id = nextId_++;
    entry->call = std::move(call);
    const ListenerId id = entry->id;
    entries_.push_back(std::move(entry));
    return id;
}

void EventListenerList::remove(ListenerId id)
{
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
}

bool EventListenerList::hasAny(EventType type) const
{
    return std::any_of(entries_.begin(), entries_.end(), [type](const auto& e) { return e->type == type; });
}

EventListenerList::Snapshot EventListenerList::snapshot(EventType type, bool capture) const
{
    Snapshot result;
    for (const auto& entry : entries_) {
        if (entry->type == type && entry->capture == capture)
            result.push_back(entry);
    }
    return result;
}

const std::shared_ptr<EventListenerList::Entry>* EventListenerList::find(const Entry& key) const
{
    for (const auto& entry : entries_) {
        if (entry->id == 0 && entry->type == key.type && entry->capture == key.capture && entry->object == key.object
            && entry->fn == key.fn)
            return &entry;
    }
    return nullptr;
}

void EventListenerList::insert(std::shared_ptr<Entry> entry)
{
    Subscriber* const subscriber = entry->subscriber;
    // Tested before the push, while only older entries are in the list, so only a subscriber's
    // first entry links it.
    if (subscriber != nullptr
        && std::none_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->subscriber == subscriber; }))
        link(subscriber, this);
    entries_.push_back(std::move(entry));
}

void EventListenerList::erase(const Entry& key)
{
    const auto* found = find(key);
    if (found == nullptr)
        return;
    // A copy, because `found` points into `entries_`, which the erase below shifts.
    std::shared_ptr<Entry> entry = *found;
    if (entry->subscriber != nullptr) {
        // The entry itself is still counted here, so more than 1 means another one remains and the
        // link must stay.
        const bool stillListening = std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
            return e->subscriber == entry->subscriber;
        }) > 1;
        if (!stillListening)
            unlink(entry->subscriber, this);
    }
    std::erase(entries_, entry);
}

void EventListenerList::forget(Subscriber* subscriber)
{
    // Snapshots taken by dispatches under way share the entries and must skip them from now on.
    for (auto& entry : entries_) {
        if (entry->subscriber == subscriber)
            entry->destroyed = true;
    }
    std::erase_if(entries_, [](const auto& e) { return e->destroyed; });
}

} // namespace platform
