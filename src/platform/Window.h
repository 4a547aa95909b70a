#pragma once

#include "platform/Rect.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace platform {

class BitmapData;

// Where an image `inner` pixels long starts when centred in `outer` pixels; negative where the
// image is the longer, which then loses as much on each side (to a pixel).
[[nodiscard]] constexpr int centredAt(int outer, int inner)
{
    return (outer - inner) / 2;
}

// The application's window. Presenting copies a composed stage image to the window's surface;
// SDL's renderer is not used, as blending many images on it without a GPU is far slower. When
// the image shown last is presented again, only the parts of it that changed are copied, until
// anything happens to the window.
class Window {
public:
    // Starts SDL's video system when it is not running. A driver that shows no window (where no
    // display answers, SDL falls back to one) is an Error unless SDL_VIDEODRIVER names it, as
    // the tests' dummy driver is named; so is any other failure.
    static void startVideo();
    // Starts the video system as `startVideo` does.
    Window(const std::string& title, int width, int height, bool fullScreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Shows the image centred in the window (`centredAt`); what it does not cover stays black, and
    // what does not fit is cut off.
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
    static int watch(void* self, SDL_Event* event);
    // Copies the whole image, or only what changed since it was shown when that is known
    // (into `changed_`; then true).
    bool copy(const BitmapData& image, SDL_Surface* target);

    SDL_Window* window_ { nullptr };
    // The image on the surface and the version it was at; none when unknown.
    const BitmapData* shown_ { nullptr };
    std::uint64_t shownVersion_ { 0 };
    SDL_Surface* shownSurface_ { nullptr };
    // Set by any event of the window (a resize, an exposure): the surface may have lost the picture.
    std::atomic<bool> disturbed_ { true };
    std::vector<Rect> changed_;
};

} // namespace platform
