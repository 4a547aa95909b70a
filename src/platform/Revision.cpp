#include "platform/Revision.h"

namespace platform {

std::uint64_t nextRevision()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace platform
