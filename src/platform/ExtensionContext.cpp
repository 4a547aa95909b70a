/*
 * Passes calls by name to the native object while counting them in the host.
 */
#include "platform/ExtensionContext.h"

#include "platform/NativeExtensionHost.h"

namespace platform {

ExtensionContext::ExtensionContext(NativeExtensionHost& host, std::string extensionId, std::string contextType)
    : host_(host)
    , extensionId_(std::move(extensionId))
    , contextType_(std::move(contextType))
{ }

ExtensionValue ExtensionContext::call(const std::string& function, const std::vector<ExtensionValue>& arguments)
{
    // No native object: the result is monostate, which the readers take as false, 0 or empty.
    if (native_ == nullptr)
        return {};
    // The destructor lowers the depth even when the call throws.
    struct Depth {
        int& depth;
        explicit Depth(int& d)
            : depth(d)
        {
            ++depth;
        }
        ~Depth() { --depth; }
    } depth { host_.callDepth_ };
    return native_->call(function, arguments);
}

} // namespace platform
