#pragma once

#include <limits>

namespace platform {
class Stage;
}

namespace zorvath {

// The application-wide screen model: every layout is computed from these values. Only `init`
// writes them (and `reset`, for tests); the points are never replaced, so a reference to one
// always shows the latest coordinates.
class ScreenSize {
public:
    struct Point {
        double x;
        double y;
    };

    ScreenSize() = delete;

    // `width` and `height` are the screen resolution in pixels, in either order.
    static void init(double width, double height, platform::Stage* stage, double dpi = defaultDpi);
    // Back to the state before the first `init`: reals unset, no stage, points at (0, 0).
    static void reset();

    static constexpr double nativeWidth = 888;
    static constexpr double nativeHeight = 410;
    static constexpr double safeAreaWidth = 547;
    static constexpr double safeAreaHeight = 410;
    static constexpr double defaultDpi = 96;

    static inline platform::Stage* stage = nullptr;
    static inline double screenSize = std::numeric_limits<double>::quiet_NaN();
    static inline double stageWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double stageHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double displayWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double displayHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double safeDisplayWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double safeDisplayHeight = std::numeric_limits<double>::quiet_NaN();
    static inline double scale = std::numeric_limits<double>::quiet_NaN();
    static inline double dpi = std::numeric_limits<double>::quiet_NaN();
    static inline Point deliveryOffset { 0, 0 };
    static inline Point stageCentre { 0, 0 };
    static inline Point displayCentre { 0, 0 };
    static inline Point displayOffset { 0, 0 };
    static inline Point centre { 0, 0 };

private:
    static constexpr Point nativeDeliveryOffset { 469.55, 235.05 };
};

} // namespace zorvath
