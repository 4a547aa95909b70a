/*
 * Finds a delivery's pitch point from its text name by walking a table, fixed at compile time,
 * that pairs each name with the class constant of the same name.
 */
#include "config/Bounces.h"

#include <array>
#include <utility>

namespace zorvath {

namespace {

// The count is part of the type: a 28th row would not compile, but with a row too few the last
// entry would silently be an empty name at (0, 0). Change the 27 together with the rows.
constexpr std::array<std::pair<std::string_view, Bounces::Point>, 27> POINTS { {
    { "bounce1121", Bounces::bounce1121 },
    { "bounce1122", Bounces::bounce1122 },
    { "bounce1123", Bounces::bounce1123 },
    { "bounce1131", Bounces::bounce1131 },
    { "bounce1133", Bounces::bounce1133 },
    { "bounce1221", Bounces::bounce1221 },
    { "bounce1222", Bounces::bounce1222 },
    { "bounce1223", Bounces::bounce1223 },
    { "bounce1231", Bounces::bounce1231 },
    { "bounce1232", Bounces::bounce1232 },
    { "bounce1233", Bounces::bounce1233 },
    { "bounce2122", Bounces::bounce2122 },
    { "bounce2132", Bounces::bounce2132 },
    { "bounce2222", Bounces::bounce2222 },
    { "bounce2232", Bounces::bounce2232 },
    { "bounce3121", Bounces::bounce3121 },
    { "bounce3122", Bounces::bounce3122 },
    { "bounce3123", Bounces::bounce3123 },
    { "bounce3132", Bounces::bounce3132 },
    { "bounce3133", Bounces::bounce3133 },
    { "bounce3221", Bounces::bounce3221 },
    { "bounce3222", Bounces::bounce3222 },
    { "bounce3223", Bounces::bounce3223 },
    { "bounce3232", Bounces::bounce3232 },
    { "bounce3233", Bounces::bounce3233 },
    { "bounce3321", Bounces::bounce3321 },
    { "bounce3322", Bounces::bounce3322 },
} };

} // namespace

std::optional<Bounces::Point> Bounces::find(std::string_view name)
{
    // Names are compared whole and case-sensitively: "bounce1121" gives (9.7, 42.9), while
    // "bounce3022" matches no row and ends in the empty result.
    for (const auto& [pointName, point] : POINTS) {
        if (pointName == name) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace zorvath
