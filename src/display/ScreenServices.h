#pragma once

#include "platform/Lifecycle.h"

#include <functional>
#include <string>

namespace platform {
class MobileServices;
}

namespace zorvath {

class Analytics;

// Hands an address to the system's opener; a failure to open is the opener's to ignore.
using UrlOpener = std::function<void(const std::string& url)>;

// The system's opener, through the application's lifecycle (which must outlive the opener).
[[nodiscard]] inline UrlOpener systemUrlOpener(const platform::Lifecycle& lifecycle)
{
    return [&lifecycle](const std::string& url) { lifecycle.openUrl(url); };
}

// What the menu screens use besides the stores: the analytics calls, the link opener and the
// mobile-services kit (none where the device has no kit).
struct ScreenServices {
    Analytics& analytics;
    UrlOpener openUrl;
    const platform::MobileServices* mobileServices { nullptr };
};

} // namespace zorvath
