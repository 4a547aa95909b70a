/*
 * Counts milliseconds by subtracting the tick read at construction from the current one.
 */
#include "platform/SdlClock.h"

#include <SDL.h>

namespace platform {

SdlClock::SdlClock()
    : start_(SDL_GetTicks64())
{ }

std::int64_t SdlClock::getTimer() const
{
    return static_cast<std::int64_t>(SDL_GetTicks64() - start_);
}

} // namespace platform
