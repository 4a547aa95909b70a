#pragma once

#include "platform/Signal.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace platform {

enum class AudioPlaybackMode {
    Media,
    Ambient,
};

// The application's place in the system: whether it is in front (focused, not minimised, not
// in the background), the screen it has, where it keeps its files, and a few requests to the
// system.
class Lifecycle {
public:
    static constexpr double FALLBACK_DPI = 96;

    // Files go to SDL's private directory for `organisation` and `application`.
    Lifecycle(std::string organisation, std::string application);
    // Files go to `storageDirectory` (tests, or a directory chosen by the caller).
    explicit Lifecycle(std::filesystem::path storageDirectory);

    // Follows the window and application events; sends `activate` or `deactivate` on a change.
    void handleEvent(const SDL_Event& event);
    [[nodiscard]] bool isActive() const { return focused_ && !minimised_ && !background_ && !covered_; }
    // A full-screen advert over the whole window puts the application out of front just as
    // another window would; sends `activate` or `deactivate` on a change.
    void setCovered(bool covered);

    // The window whose size is the screen on a desktop.
    void attachWindow(SDL_Window* window) { window_ = window; }
    // The window's size in pixels; without a window the desktop's; 0 × 0 when neither is known.
    // A screen set by `setScreenResolution` (a headless run) comes before both.
    [[nodiscard]] std::pair<int, int> screenResolution() const;
    void setScreenResolution(int width, int height) { screen_ = std::pair { width, height }; }
    // The screen's dots per inch, or FALLBACK_DPI when the system cannot tell.
    [[nodiscard]] double screenDpi() const;

    // The application's private directory, created when missing. Throws platform::Error when
    // the system gives none.
    [[nodiscard]] std::filesystem::path storageDirectory() const;

    // Hands the address to the system's opener (no shell is involved); a failure is ignored.
    // Only an address with a scheme is handed on, so none can pass for an option of the opener.
    void openUrl(const std::string& url) const noexcept;
    [[nodiscard]] static bool isOpenableUrl(const std::string& url);

    // The bytes this process holds privately (its own pages, not those of shared libraries).
    [[nodiscard]] static std::uint64_t memoryInUse();

    // Hands the memory the allocator holds free back to the system (the game hints after its
    // build and after each game, when much has just been freed); the hints are counted.
    void collectionHint();
    [[nodiscard]] int collectionHints() const { return collectionHints_; }

    // A desktop has no such mode: it is only recorded.
    void setAudioPlaybackMode(AudioPlaybackMode mode) { audioPlaybackMode_ = mode; }
    [[nodiscard]] AudioPlaybackMode audioPlaybackMode() const { return audioPlaybackMode_; }

    Signal<> activate;
    Signal<> deactivate;

private:
    std::string organisation_;
    std::string application_;
    std::optional<std::filesystem::path> storageDirectory_;
    SDL_Window* window_ { nullptr };
    std::optional<std::pair<int, int>> screen_;
    bool focused_ { true };
    bool minimised_ { false };
    bool background_ { false };
    bool covered_ { false };
    int collectionHints_ { 0 };
    AudioPlaybackMode audioPlaybackMode_ { AudioPlaybackMode::Media };
};

} // namespace platform
