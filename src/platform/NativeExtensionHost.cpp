/*
 * Builds contexts through registered factories and queues the status events they post, to be
 * dispatched in order while no call is under way.
 */
#include "platform/NativeExtensionHost.h"

namespace platform {

void NativeExtensionHost::registerExtension(const std::string& extensionId, Factory factory)
{
    extensions_[extensionId] = std::move(factory);
}

std::shared_ptr<ExtensionContext> NativeExtensionHost::createContext(
    const std::string& extensionId, const std::string& contextType)
{
    const auto found = extensions_.find(extensionId);
    if (found == extensions_.end())
        return nullptr;
    auto context = std::make_shared<ExtensionContext>(*this, extensionId, contextType);
    // Weak, because the context owns the native side, which may keep the poster: a shared pointer
    // would make a cycle.
    std::weak_ptr<ExtensionContext> weak = context;
    context->native_ = found->second(contextType, [this, weak](const std::string& code, const std::string& level) {
        pending_.push_back(Pending { weak, StatusEvent { code, level } });
    });
    if (context->native_ == nullptr)
        return nullptr;
    return context;
}

void NativeExtensionHost::deliverNextStatus()
{
    if (inCall() || pending_.empty())
        return;
    // Taken off the queue before dispatch, so a listener that triggers another delivery does not
    // get the same event again.
    const Pending next = std::move(pending_.front());
    pending_.pop_front();
    if (const auto context = next.context.lock())
        context->status.dispatch(next.event);
}

void NativeExtensionHost::deliverStatusEvents()
{
    for (std::size_t count = pending_.size(); count > 0 && !inCall(); --count)
        deliverNextStatus();
}

} // namespace platform
