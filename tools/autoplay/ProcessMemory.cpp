/*
 * Reads this process's memory use from Linux's /proc, opening the file afresh on each call and
 * reporting 0 bytes when a figure cannot be read.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zorvath::autoplay {

std::uint64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    statm >> size >> resident;
    // statm counts pages, so 500 resident pages of 4096 bytes give 2048000.
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

std::uint64_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Extraction skips the padding and stops before the unit: "2048 kB" gives 2097152
            // bytes.
            std::istringstream value(line.substr(6));
            std::uint64_t kilobytes = 0;
            value >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

} // namespace zorvath::autoplay
