#pragma once

#include "nativeExtensions/mopub/MoPubEventDispatcher.h"
#include "platform/ExtensionContext.h"
#include "platform/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class NativeExtensionHost;
}

namespace zorvath {

// An advert object on its own context of the advert extension. It turns the context's status
// words into its events. Without the extension it has no context: every call answers nothing,
// which reads as false or 0, and no event ever comes.
class MoPubAdvert : public MoPubEventDispatcher, public platform::Subscriber {
public:
    [[nodiscard]] bool hasContext() const { return context_ != nullptr; }

protected:
    MoPubAdvert(platform::NativeExtensionHost& host, std::string_view contextType);
    ~MoPubAdvert() = default;

    platform::ExtensionValue call(
        const std::string& function, const std::vector<platform::ExtensionValue>& arguments = {});
    // The event type a status word of this object's kind becomes; none for any other word.
    [[nodiscard]] virtual std::optional<std::string_view> eventTypeFor(std::string_view word) const = 0;

private:
    void onStatus(const platform::StatusEvent& status);

    // Never closed: it lives as long as the object.
    std::shared_ptr<platform::ExtensionContext> context_;
};

} // namespace zorvath
