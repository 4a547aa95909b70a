#include "platform/Window.h"

#include "platform/BitmapData.h"
#include "platform/Error.h"

#include <SDL.h>
#include <cairo.h>

#include <cstring>

namespace platform {

Window::Window(const std::string& title, int width, int height, bool fullScreen)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("cannot start the video system: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the screen's size, so it fills the screen also where no window manager
        // answers the full-screen request (a bare X server).
        SDL_DisplayMode desktop {};
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
            width = desktop.w;
            height = desktop.h;
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ == nullptr)
        throw Error(std::string("cannot open a window: ") + SDL_GetError());
}

Window::~Window()
{
    SDL_DestroyWindow(window_);
}

void Window::present(const BitmapData& image)
{
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr)
        throw Error(std::string("cannot reach the window's surface: ") + SDL_GetError());
    cairo_surface_t* surface = image.cairoSurface();
    cairo_surface_flush(surface);
    const Uint32 format = target->format->format;
    // The stage image is opaque, so its premultiplied pixels are the plain colours and the rows
    // copy as they are into a 32-bit surface of the same channel order.
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && image.width() == target->w
        && image.height() == target->h) {
        if (SDL_MUSTLOCK(target))
            SDL_LockSurface(target);
        const auto* from = cairo_image_surface_get_data(surface);
        const int fromStride = cairo_image_surface_get_stride(surface);
        auto* to = static_cast<unsigned char*>(target->pixels);
        // Rows laid out alike copy as one block.
        if (fromStride == target->pitch) {
            std::memcpy(to, from, static_cast<std::size_t>(fromStride) * static_cast<std::size_t>(image.height()));
        } else {
            for (int y = 0; y < image.height(); ++y)
                std::memcpy(to + static_cast<std::ptrdiff_t>(y) * target->pitch,
                    from + static_cast<std::ptrdiff_t>(y) * fromStride, static_cast<std::size_t>(image.width()) * 4);
        }
        if (SDL_MUSTLOCK(target))
            SDL_UnlockSurface(target);
        SDL_UpdateWindowSurface(window_);
        return;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), image.width(),
        image.height(), 32, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr)
        throw Error(std::string("cannot wrap the stage image: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (image.width() != target->w || image.height() != target->h)
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    // A window resized after start-up keeps the stage's size: the picture stays centred on black.
    SDL_Rect centred { (target->w - image.width()) / 2, (target->h - image.height()) / 2, 0, 0 };
    SDL_BlitSurface(source, nullptr, target, &centred);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window_);
}

int Window::pixelWidth() const
{
    int w = 0;
    SDL_GetWindowSizeInPixels(window_, &w, nullptr);
    return w;
}

int Window::pixelHeight() const
{
    int h = 0;
    SDL_GetWindowSizeInPixels(window_, nullptr, &h);
    return h;
}

double Window::pixelScale() const
{
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w > 0 ? static_cast<double>(pixelWidth()) / w : 1.0;
}

void Window::setFullScreen(bool fullScreen)
{
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

unsigned Window::id() const
{
    return SDL_GetWindowID(window_);
}

} // namespace platform
