#pragma once

#include "platform/ExtensionValue.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The native side of one extension context. It may post status events at any time, from
// inside a call too; the host holds them until the loop delivers them between frames.
class NativeExtension {
public:
    using StatusPoster = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~NativeExtension() = default;
    virtual ExtensionValue call(const std::string& function, const std::vector<ExtensionValue>& arguments) = 0;
};

} // namespace platform
