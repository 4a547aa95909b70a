#include "config/Timelines.h"

// Placeholder until the generated path table lands: no path is known yet.
namespace zorvath {

const BallPath* Timelines::find(std::string_view)
{
    return nullptr;
}

const std::vector<std::string_view>& Timelines::names()
{
    static const std::vector<std::string_view> none;
    return none;
}

} // namespace zorvath
