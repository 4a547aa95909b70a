#pragma once

#include <string>

struct SDL_Window;

namespace platform {

class BitmapData;

// The application's window. Presenting copies a composed stage image to the window's surface;
// SDL's renderer is not used, as blending many images on it without a GPU is far slower.
class Window {
public:
    // Starts SDL's video system when it is not running; a failure is an Error.
    Window(const std::string& title, int width, int height, bool fullScreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Shows the image centred in the window; what it does not cover stays black.
    void present(const BitmapData& image);

    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    // Pixels per window coordinate (above 1 on a high-density display).
    [[nodiscard]] double pixelScale() const;
    void setFullScreen(bool fullScreen);
    [[nodiscard]] unsigned id() const;
    // The SDL window, for the platform pieces that follow it (the lifecycle, input).
    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }

private:
    SDL_Window* window_ { nullptr };
};

} // namespace platform
