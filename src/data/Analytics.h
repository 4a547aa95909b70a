#pragma once

#include "platform/AnalyticsService.h"

#include <exception>
#include <string>

namespace zorvath {

struct ErrorReport;

// Every call the game makes to the analytics service, one operation per event, so the event
// names and their parameters live in one place. Nothing here fails the caller: whatever the
// service does, play goes on.
class Analytics {
public:
    explicit Analytics(platform::AnalyticsService& service)
        : service_(service)
    { }

    // With the application key and the version of this build.
    void start() noexcept;

    // A caught error, as the one error report gives it.
    void reportError(const std::exception_ptr& error) noexcept;
    void logError(const ErrorReport& report) noexcept;

    void screenResolution(int width, int height, double dpi) noexcept;
    void pause() noexcept { event("Pause"); }
    void mainPlay() noexcept { event("Main - Play"); }
    void resume() noexcept { event("Resume"); }
    void restart() noexcept { event("Re-start"); }
    void quitButton() noexcept { event("Quit button"); }
    void soundState(bool on) noexcept;
    void soundStateSettingsMenu(bool on) noexcept;
    void ratingScreenDisplayed() noexcept { event("Rating - screen displayed"); }

    void lifeLost(int level) noexcept { levelEvent("Life lost", level); }
    // `wicket` counts every wicket of the game, this one included.
    void lifeNumberLost(int wicket, int level) noexcept;
    void gameOver(int level) noexcept { levelEvent("Game over", level); }
    void lifeGained(int level) noexcept { levelEvent("Life gained", level); }
    void superSixtySecs(int level) noexcept { levelEvent("Super sixty secs", level); }
    void tvSmashed() noexcept { event("TV smashed"); }
    void gameDuration(double minutes) noexcept;

private:
    void event(const std::string& name, const platform::AnalyticsParameters& parameters = {}) noexcept;
    void levelEvent(const std::string& name, int level) noexcept;

    platform::AnalyticsService& service_;
};

} // namespace zorvath
