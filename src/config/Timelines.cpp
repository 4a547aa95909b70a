/*
 * Finds ball paths by a linear scan of ENTRIES, comparing whole names, and lists those names.
 */
#include "config/Timelines.h"

namespace zorvath {

const BallPath* Timelines::find(std::string_view name)
{
    for (const Entry& entry : ENTRIES) {
        if (entry.name == name) {
            return &entry.path;
        }
    }
    return nullptr;
}

const std::vector<std::string_view>& Timelines::names()
{
    // Built on the first call; later calls return a reference to the same vector.
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> list;
        list.reserve(ENTRIES.size());
        for (const Entry& entry : ENTRIES) {
            list.push_back(entry.name);
        }
        return list;
    }();
    return all;
}

} // namespace zorvath
