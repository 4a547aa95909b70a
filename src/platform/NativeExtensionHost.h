#pragma once

#include "platform/ExtensionContext.h"
#include "platform/NativeExtension.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// Makes extension contexts from the extensions it knows and queues their status events for
// delivery between frames.
class NativeExtensionHost {
public:
    // Makes the native side of a context type, or none when the extension has no such type.
    using Factory = std::function<std::unique_ptr<NativeExtension>(
        const std::string& contextType, NativeExtension::StatusPoster post)>;

    virtual ~NativeExtensionHost() = default;

    void registerExtension(const std::string& extensionId, Factory factory);
    // None when the extension or the context type is absent.
    [[nodiscard]] std::shared_ptr<ExtensionContext> createContext(
        const std::string& extensionId, const std::string& contextType);

    [[nodiscard]] std::size_t pendingStatusCount() const { return pending_.size(); }
    // Sends the oldest queued status event to its context's listeners. Does nothing while a call
    // is under way, so a listener never runs inside a call.
    void deliverNextStatus();
    // Sends the events queued so far; those posted meanwhile wait for the next frame.
    void deliverStatusEvents();

    [[nodiscard]] bool inCall() const { return callDepth_ > 0; }

private:
    friend class ExtensionContext;

    struct Pending {
        std::weak_ptr<ExtensionContext> context;
        StatusEvent event;
    };

    std::map<std::string, Factory> extensions_;
    std::deque<Pending> pending_;
    int callDepth_ { 0 };
};

} // namespace platform
