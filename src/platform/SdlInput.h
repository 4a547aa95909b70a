#pragma once

union SDL_Event;

namespace platform {

class Stage;
class Window;

// Turns SDL's pointer, key and window-size events into the stage's input calls. Touches come
// through SDL's mouse events, which it makes from them.
class SdlInput {
public:
    // Without a window, event positions are taken as stage pixels.
    SdlInput(Stage& stage, const Window* window)
        : stage_(stage)
        , window_(window)
    { }

    // Whether the event was one of input or window size.
    bool handleSdlEvent(const SDL_Event& event);

private:
    Stage& stage_;
    const Window* window_;
};

} // namespace platform
