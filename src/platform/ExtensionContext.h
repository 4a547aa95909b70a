#pragma once

#include "platform/ExtensionValue.h"
#include "platform/NativeExtension.h"
#include "platform/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class NativeExtensionHost;

// The program's side of one context of a native extension: calls by function name, and the
// extension's status events, which arrive between frames and never inside a call.
class ExtensionContext {
public:
    ExtensionContext(NativeExtensionHost& host, std::string extensionId, std::string contextType);
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    ExtensionValue call(const std::string& function, const std::vector<ExtensionValue>& arguments = {});

    [[nodiscard]] const std::string& extensionId() const { return extensionId_; }
    [[nodiscard]] const std::string& contextType() const { return contextType_; }

    Signal<const StatusEvent&> status;

private:
    friend class NativeExtensionHost;

    NativeExtensionHost& host_;
    std::string extensionId_;
    std::string contextType_;
    std::unique_ptr<NativeExtension> native_;
};

} // namespace platform
