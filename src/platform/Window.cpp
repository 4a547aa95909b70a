#include "platform/Window.h"

#include "platform/BitmapData.h"
#include "platform/Error.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Without a GPU, SDL's default window surface on X11 is a texture drawn through OpenGL on a
// software rasteriser, at many times the CPU of composing the frame; X11's own shared-memory
// images cost a copy. Other drivers keep SDL's choice (some have no framebuffer of their own),
// and SDL_FRAMEBUFFER_ACCELERATION set in the environment overrides this.
void choosePresentingPath()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// SDL falls back to these when no display answers; they show nothing.
constexpr const char* HEADLESS_DRIVERS[] = { "offscreen", "dummy", "evdev" };

// Whether SDL_VIDEODRIVER (a name, or a list of names) names `driver`.
bool chosenByName(const char* driver)
{
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (chosen == nullptr)
        return false;
    const std::string names = chosen;
    const std::size_t length = std::strlen(driver);
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        if (end - start == length && SDL_strncasecmp(names.c_str() + start, driver, length) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

void Window::startVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("cannot start the video system: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* headless : HEADLESS_DRIVERS) {
        if (driver != nullptr && SDL_strcasecmp(driver, headless) == 0 && !chosenByName(driver)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw Error(std::string("no display to show the window on (SDL found only its \"") + headless
                + "\" video driver): set DISPLAY or WAYLAND_DISPLAY, or name a video driver in SDL_VIDEODRIVER");
        }
    }
}

Window::Window(const std::string& title, int width, int height, bool fullScreen)
{
    startVideo();
    choosePresentingPath();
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
    SDL_AddEventWatch(&Window::watch, this);
}

Window::~Window()
{
    SDL_DelEventWatch(&Window::watch, this);
    SDL_DestroyWindow(window_);
}

int Window::watch(void* self, SDL_Event* event)
{
    auto* window = static_cast<Window*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(window->window_))
        window->disturbed_ = true;
    return 0;
}

bool Window::copy(const BitmapData& image, SDL_Surface* target)
{
    cairo_surface_t* surface = image.cairoSurface();
    const auto* from = cairo_image_surface_get_data(surface);
    const int fromStride = cairo_image_surface_get_stride(surface);
    auto* to = static_cast<unsigned char*>(target->pixels);
    const bool known = !disturbed_.exchange(false) && shown_ == &image && shownSurface_ == target
        && image.changedSince(shownVersion_, changed_);
    shown_ = &image;
    shownVersion_ = image.version();
    shownSurface_ = target;
    if (known) {
        for (Rect& area : changed_) {
            const int left = std::clamp(static_cast<int>(area.x), 0, image.width());
            const int top = std::clamp(static_cast<int>(area.y), 0, image.height());
            const int right = std::clamp(static_cast<int>(area.right()), left, image.width());
            const int bottom = std::clamp(static_cast<int>(area.bottom()), top, image.height());
            area = Rect { static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
                static_cast<double>(bottom - top) };
            for (int y = top; y < bottom; ++y)
                std::memcpy(to + static_cast<std::ptrdiff_t>(y) * target->pitch + static_cast<std::ptrdiff_t>(left) * 4,
                    from + static_cast<std::ptrdiff_t>(y) * fromStride + static_cast<std::ptrdiff_t>(left) * 4,
                    static_cast<std::size_t>(right - left) * 4);
        }
        return true;
    }
    // Rows laid out alike copy as one block.
    if (fromStride == target->pitch) {
        std::memcpy(to, from, static_cast<std::size_t>(fromStride) * static_cast<std::size_t>(image.height()));
    } else {
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(to + static_cast<std::ptrdiff_t>(y) * target->pitch,
                from + static_cast<std::ptrdiff_t>(y) * fromStride, static_cast<std::size_t>(image.width()) * 4);
    }
    return false;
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
        const bool inPart = copy(image, target);
        if (SDL_MUSTLOCK(target))
            SDL_UnlockSurface(target);
        if (!inPart) {
            SDL_UpdateWindowSurface(window_);
            return;
        }
        std::vector<SDL_Rect> rects;
        rects.reserve(changed_.size());
        for (const Rect& area : changed_) {
            if (area.width > 0 && area.height > 0)
                rects.push_back(SDL_Rect { static_cast<int>(area.x), static_cast<int>(area.y),
                    static_cast<int>(area.width), static_cast<int>(area.height) });
        }
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    shown_ = nullptr;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), image.width(),
        image.height(), 32, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr)
        throw Error(std::string("cannot wrap the stage image: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (image.width() != target->w || image.height() != target->h)
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    // A window resized after start-up keeps the stage's size: the picture stays centred on black.
    SDL_Rect centred { centredAt(target->w, image.width()), centredAt(target->h, image.height()), 0, 0 };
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
    disturbed_ = true;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

unsigned Window::id() const
{
    return SDL_GetWindowID(window_);
}

} // namespace platform
