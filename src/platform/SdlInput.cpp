#include "platform/SdlInput.h"

#include "platform/Stage.h"
#include "platform/Window.h"

#include <SDL.h>

namespace platform {

namespace {

KeyCode keyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LEFT:
        return KeyCode::left;
    case SDLK_RIGHT:
        return KeyCode::right;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::back;
    default:
        return KeyCode::unknown;
    }
}

} // namespace

bool SdlInput::handleSdlEvent(const SDL_Event& event)
{
    const double scale = window_ != nullptr ? window_->pixelScale() : 1.0;
    // The stage is shown centred in the window, whichever is the larger (Window::present).
    const int left = window_ != nullptr ? centredAt(window_->pixelWidth(), stage_.stageWidth()) : 0;
    const int top = window_ != nullptr ? centredAt(window_->pixelHeight(), stage_.stageHeight()) : 0;
    const auto stageX = [&](int x) { return x * scale - left; };
    const auto stageY = [&](int y) { return y * scale - top; };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage_.pointerDown(stageX(event.button.x), stageY(event.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage_.pointerUp(stageX(event.button.x), stageY(event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        stage_.pointerMove(stageX(event.motion.x), stageY(event.motion.y));
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = keyOf(event.key.keysym.sym);
        // A held key sends one press, as a touch does.
        if (key == KeyCode::unknown || event.key.repeat != 0)
            return true;
        if (event.type == SDL_KEYDOWN)
            stage_.keyDown(key);
        else
            stage_.keyUp(key);
        return true;
    }
    case SDL_WINDOWEVENT:
        // The scene is laid out once for the size at start-up: a resized window shows the stage
        // at that size, centred.
        return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    default:
        return false;
    }
}

} // namespace platform
