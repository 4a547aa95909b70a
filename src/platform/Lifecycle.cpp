/*
 * Folds window events, application events and the covered flag into one active state, and answers
 * questions about screen, storage and memory from SDL and the Linux process files. handleEvent()
 * and setCovered() compare isActive() before and after a change and dispatch only when it flips,
 * so overlapping reasons for being inactive send a single deactivate. The screen queries have
 * fallbacks for when SDL video is not running, while storageDirectory() throws if it cannot
 * provide a directory.
 */
#include "platform/Lifecycle.h"

#include "platform/Error.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

// Images of every size are made and freed on several threads at once: each kept in a mapping of
// its own, given back to the system when freed, they leave no holes in the allocator's arenas.
// (Set, the threshold also stays put rather than rising to the largest block freed.)
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;

void keepLargeBlocksOutOfTheArenas()
{
    // The initialiser of a local static runs once per process, so further Lifecycle objects do not
    // repeat the call.
    static const bool set = mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES) != 0;
    (void)set;
}

} // namespace

Lifecycle::Lifecycle(std::string organisation, std::string application)
    : organisation_(std::move(organisation))
    , application_(std::move(application))
{
    keepLargeBlocksOutOfTheArenas();
}

Lifecycle::Lifecycle(std::filesystem::path storageDirectory)
    : storageDirectory_(std::move(storageDirectory))
{
    keepLargeBlocksOutOfTheArenas();
}

void Lifecycle::handleEvent(const SDL_Event& event)
{
    // Must be read before any flag changes. Minimising a window that has already lost focus leaves
    // the state false on both sides, so nothing is sent.
    const bool wasActive = isActive();
    switch (event.type) {
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Clears only its own flag: if focus was lost as well, the application becomes active
            // with the later focus event, not here.
            minimised_ = false;
            break;
        default:
            break;
        }
        break;
    // Both events of a pair set the same value, so the second changes nothing and sends no signal.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        background_ = true;
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        break;
    default:
        break;
    }
    if (isActive() == wasActive)
        return;
    if (isActive())
        activate.dispatch();
    else
        deactivate.dispatch();
}

void Lifecycle::setCovered(bool covered)
{
    // Covering is tracked apart from focus. If focus goes while covered, uncovering sends nothing,
    // and activate waits until focus is back.
    const bool wasActive = isActive();
    covered_ = covered;
    if (isActive() == wasActive)
        return;
    if (isActive())
        activate.dispatch();
    else
        deactivate.dispatch();
}

std::pair<int, int> Lifecycle::screenResolution() const
{
    if (screen_)
        return *screen_;
    if (window_ != nullptr) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        // A size with a zero side is not returned; the desktop mode is tried instead.
        if (width > 0 && height > 0)
            return { width, height };
    }
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0)
        return { mode.w, mode.h };
    return { 0, 0 };
}

double Lifecycle::screenDpi() const
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return FALLBACK_DPI;
    // SDL gives a negative index on failure, which is raised to 0, the first display.
    const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    float diagonal = 0;
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // values.
    if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || !(diagonal > 0))
        return FALLBACK_DPI;
    return diagonal;
}

std::filesystem::path Lifecycle::storageDirectory() const
{
    std::filesystem::path directory;
    if (storageDirectory_) {
        directory = *storageDirectory_;
    } else {
        // SDL allocates this string and the caller must free it, so it is copied into the path
        // first.
        char* path = SDL_GetPrefPath(organisation_.c_str(), application_.c_str());
        if (path == nullptr)
            throw Error(std::string("no storage directory: ") + SDL_GetError());
        directory = path;
        SDL_free(path);
    }
    std::error_code error;
    // A directory that already exists is not an error. The error-code form lets a failure leave as
    // platform::Error instead of a filesystem exception.
    std::filesystem::create_directories(directory, error);
    if (error)
        throw Error("cannot create the storage directory " + directory.string() + ": " + error.message());
    return directory;
}

void Lifecycle::openUrl(const std::string& url) const noexcept
{
    if (!isOpenableUrl(url))
        return;
    // SDL starts the desktop's opener directly with the address as its one argument.
    if (SDL_OpenURL(url.c_str()) != 0)
        SDL_ClearError();
}

// Wants a scheme that starts with a letter, then a colon, and no control characters anywhere.
// "mailto:x" passes; "-x:y" fails on its first character and "a/b:c" on the slash before the
// colon.
bool Lifecycle::isOpenableUrl(const std::string& url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || std::isalpha(static_cast<unsigned char>(url[0])) == 0)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.')
            return false;
    }
    // Runs over the whole address, not just the scheme. Bytes from 0x80 up are accepted.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

void Lifecycle::collectionHint()
{
    ++collectionHints_;
    // Images freed on other threads stay in their threads' arenas, and holes in any arena stay
    // mapped, until trimmed.
    malloc_trim(0);
}

std::uint64_t Lifecycle::memoryInUse()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::uint64_t kilobytes = 0;
    // Tells a file that could not be read or had no such lines from one whose values add up to
    // zero; only the former goes on to the fallback.
    bool found = false;
    for (std::string line; std::getline(rollup, line);) {
        // The values are in kilobytes: 12 clean and 300 dirty make 312, returned as 319488 bytes.
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            std::uint64_t value = 0;
            if (fields >> value) {
                kilobytes += value;
                found = true;
            }
        }
    }
    if (found)
        return kilobytes * 1024;
    // Older kernels: resident pages less those shared with others.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0, shared = 0;
    // These counts are in pages: 5000 resident less 2000 shared is 3000, or 12288000 bytes with
    // 4096-byte pages. The comparison keeps the unsigned subtraction from wrapping.
    if (statm >> size >> resident >> shared && resident >= shared)
        return (resident - shared) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    // Zero here means that neither source gave a usable figure.
    return 0;
}

} // namespace platform
