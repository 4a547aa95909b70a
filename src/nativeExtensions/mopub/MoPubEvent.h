/*
 * Carries an advert event's type and two flags from the advert object to its listeners, with no
 * way to change them after construction.
 */
#pragma once

#include <string>
#include <string_view>

namespace zorvath {

// An advert event: its type text is all it carries.
class MoPubEvent {
public:
    // These texts are the keys under which MoPubEventDispatcher files its listeners, so an event
    // reaches only those added under exactly the same text.
    static constexpr std::string_view LOADED = "MoPubEvent.LOADED";
    static constexpr std::string_view LOAD_FAILED = "MoPubEvent.LOAD_FAILED";
    static constexpr std::string_view AD_CLICKED = "MoPubEvent.AD_CLICKED";
    static constexpr std::string_view AD_CLOSED = "MoPubEvent.AD_CLOSED";
    // Declared only: an expired full-screen advert reports AD_CLOSED.
    static constexpr std::string_view AD_EXPIRED = "MoPubEvent.AD_EXPIRED";
    // The RV_ types add to the general ones above and do not replace them: there is no RV_ type
    // for loading, clicking or closing.
    static constexpr std::string_view RV_STARTED = "MoPubEvent.RV_STARTED";
    static constexpr std::string_view RV_PLAYBACK_ERROR = "MoPubEvent.RV_PLAYBACK_ERROR";
    static constexpr std::string_view RV_COMPLETED = "MoPubEvent.RV_COMPLETED";

    // The type is copied into a string, so the event does not depend on the text it was made from.
    explicit MoPubEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type)
        , bubbles_(bubbles)
        , cancelable_(cancelable)
    { }

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool cancelable() const { return cancelable_; }
    [[nodiscard]] MoPubEvent clone() const { return MoPubEvent(type_, bubbles_, cancelable_); }

private:
    std::string type_;
    bool bubbles_ { false };
    bool cancelable_ { false };
};

} // namespace zorvath
