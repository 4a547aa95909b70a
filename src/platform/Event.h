#pragma once

#include <cstdint>

namespace platform {

class DisplayObject;

enum class EventType {
    added, // bubbles: a child was added to the container or anywhere beneath it
    removed, // bubbles: a child is being removed
    addedToStage, // sent to the object and each descendant, no bubbling
    removedFromStage,
    pointerDown,
    pointerUp,
    click, // down and up on the same object
    pointerOut, // the pointer left the object it was over
    keyDown,
    keyUp,
};

enum class EventPhase { capturing, atTarget, bubbling };

enum class KeyCode : std::uint32_t {
    unknown = 0,
    left = 37,
    right = 39,
    // The device's back key: Escape on a desktop.
    back = 0x01000016,
};

// One event on its way through the display tree.
class Event {
public:
    Event(EventType type, bool bubbles)
        : type_(type)
        , bubbles_(bubbles)
    { }

    [[nodiscard]] EventType type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] EventPhase phase() const { return phase_; }
    [[nodiscard]] DisplayObject* target() const { return target_; }
    [[nodiscard]] DisplayObject* currentTarget() const { return currentTarget_; }

    // The listeners of the current object still run; no further object hears the event.
    void stopPropagation() { stopped_ = true; }
    // Not even the rest of the current object's listeners run.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    [[nodiscard]] bool propagationStopped() const { return stopped_; }

    // Pointer events: the position in stage pixels. Key events: the key.
    double stageX { 0 };
    double stageY { 0 };
    KeyCode keyCode { KeyCode::unknown };

private:
    friend class DisplayObject;
    EventType type_;
    bool bubbles_;
    EventPhase phase_ { EventPhase::atTarget };
    DisplayObject* target_ { nullptr };
    DisplayObject* currentTarget_ { nullptr };
    bool stopped_ { false };
    bool stoppedNow_ { false };
};

} // namespace platform
