/*
 * Answers the scale factor through one shared context and keeps the first answer other than 0
 * until reset.
 */
#include "nativeExtensions/mopub/MoPub.h"

#include "platform/NativeExtensionHost.h"

#include <string>

namespace zorvath {

double MoPub::adScaleFactor(platform::NativeExtensionHost& host)
{
    // The flag, not the pointer, marks the attempt, so a context that came back null is not
    // requested again.
    if (!contextOpened_) {
        context_ = host.createContext(std::string(EXTENSION_ID), "mopub");
        contextOpened_ = true;
    }
    if (scaleFactor_ == 0 && context_ != nullptr)
        scaleFactor_ = platform::readDouble(context_->call("getAdScaleFactor"));
    return scaleFactor_;
}

void MoPub::reset()
{
    context_.reset();
    contextOpened_ = false;
    scaleFactor_ = 0;
}

} // namespace zorvath
