/*
 * Keeps the pitch points as compile-time constants and declares the lookup that reaches them by
 * name at run time. The lookup has its own table of names, so a new point needs a constant here
 * and a row there; without the row the name is simply not found.
 */
#pragma once

#include <optional>
#include <string_view>

namespace zorvath {

// Where each delivery pitches, in path units: "bounce" + delivery id. The baseball deliveries
// (3022, 3032) are never pitched and have no point.
class Bounces {
public:
    struct Point {
        double x { 0 };
        double y { 0 };
    };

    Bounces() = delete;

    // The point of that name, or none.
    [[nodiscard]] static std::optional<Point> find(std::string_view name);

    // Measured from the native point, this one lies at (469.55 + 9.7, 235.05 + 42.9) = (479.25,
    // 277.95). The second digit of the id sets the band of y: 1 gives about 37 to 52, 2 stays
    // within 5 of zero, and 3 is near -19.
    static constexpr Point bounce1121 { 9.7, 42.9 };
    static constexpr Point bounce1122 { -6.8, 37.55 };
    static constexpr Point bounce1123 { -45.8, 48.4 };
    static constexpr Point bounce1131 { 27.2, 49.4 };
    static constexpr Point bounce1133 { 5.2, 40.4 };
    static constexpr Point bounce1221 { 7.45, 4.7 };
    static constexpr Point bounce1222 { 0.15, 0.25 };
    static constexpr Point bounce1223 { -16.5, -0.3 };
    static constexpr Point bounce1231 { 28.65, -2.85 };
    static constexpr Point bounce1232 { 13.65, -0.85 };
    static constexpr Point bounce1233 { 0.95, 0.95 };
    static constexpr Point bounce2122 { -10.65, 51.45 };
    static constexpr Point bounce2132 { 15.35, 43.95 };
    static constexpr Point bounce2222 { 1.5, 0.2 };
    static constexpr Point bounce2232 { 17, -1.3 };
    static constexpr Point bounce3121 { -5.8, 41.55 };
    static constexpr Point bounce3122 { -8.05, 40.3 };
    static constexpr Point bounce3123 { -17.05, 39.3 };
    static constexpr Point bounce3132 { 21.45, 40.3 };
    static constexpr Point bounce3133 { 5.45, 44.3 };
    static constexpr Point bounce3221 { 6.25, 1.05 };
    static constexpr Point bounce3222 { -0.15, -1.55 };
    static constexpr Point bounce3223 { -13.15, -0.7 };
    static constexpr Point bounce3232 { 17.1, -0.8 };
    // Equal to bounce3221, so a point alone does not tell which delivery it belongs to.
    static constexpr Point bounce3233 { 6.25, 1.05 };
    static constexpr Point bounce3321 { 7.5, -19.2 };
    static constexpr Point bounce3322 { 0.9, -19.3 };
};

} // namespace zorvath
