#pragma once

#include <string_view>

namespace zorvath {

// The platform and store id texts a build is configured with; compared as whole, case-sensitive texts.
class Platform {
public:
    Platform() = delete;

    static constexpr std::string_view desktop = "desktop";
    static constexpr std::string_view ios = "iOS";
    static constexpr std::string_view android = "android";
    static constexpr std::string_view google = "google";
    static constexpr std::string_view amazon = "amazon";
    static constexpr std::string_view samsung = "samsung";
    static constexpr std::string_view playbook = "playbook";
};

} // namespace zorvath
