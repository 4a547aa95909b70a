/*
 * Links an advert object to its extension context: calls go out through call, and status words
 * come back to onStatus, where the subclass's eventTypeFor chooses the event to dispatch.
 */
#include "nativeExtensions/mopub/MoPubAdvert.h"

#include "nativeExtensions/mopub/MoPub.h"
#include "platform/NativeExtensionHost.h"

namespace zorvath {

MoPubAdvert::MoPubAdvert(platform::NativeExtensionHost& host, std::string_view contextType)
    : context_(host.createContext(std::string(MoPub::EXTENSION_ID), std::string(contextType)))
{
    if (context_ != nullptr)
        context_->status.add(this, &MoPubAdvert::onStatus);
}

platform::ExtensionValue MoPubAdvert::call(
    const std::string& function, const std::vector<platform::ExtensionValue>& arguments)
{
    if (context_ == nullptr)
        return {};
    return context_->call(function, arguments);
}

void MoPubAdvert::onStatus(const platform::StatusEvent& status)
{
    // A word that the subclass does not know is dropped without an event.
    if (const auto type = eventTypeFor(status.level))
        dispatchEvent(MoPubEvent(*type));
}

} // namespace zorvath
