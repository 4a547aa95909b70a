#include "platform/Cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace platform {

int availableCores()
{
    // The affinity mask, not the machine's count: a process pinned to one core has one.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace platform
