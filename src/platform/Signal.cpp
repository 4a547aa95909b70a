/*
 * Detaches a dying subscriber by having each linked signal forget it.
 */
#include "platform/Signal.h"

namespace platform {

Subscriber::~Subscriber()
{
    const auto signals = std::move(signals_);
    for (SignalBase* signal : signals)
        signal->forget(this);
}

} // namespace platform
