#include "platform/Revision.h"

#include <atomic>

namespace platform {

std::uint64_t nextRevision()
{
    // Art is also rendered on other threads than the one that runs the display.
    static std::atomic<std::uint64_t> last { 0 };
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace platform
