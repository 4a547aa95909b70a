/*
 * Answers native extension calls from a table keyed by extension and function. The factory that
 * `addExtension` registers notes each context with its status poster and returns a native whose
 * handler logs the call, then looks up the answer. The lookup happens at call time, so scripting
 * also affects contexts made earlier. Factory and handlers hold a plain pointer to the host and
 * must not run after it is gone.
 */
#include "support/ScriptedExtensionHost.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

class ScriptedNative final : public NativeExtension {
public:
    using Handler = std::function<ExtensionValue(const std::string&, const std::vector<ExtensionValue>&)>;
    explicit ScriptedNative(Handler handler)
        : handler_(std::move(handler))
    { }
    ExtensionValue call(const std::string& function, const std::vector<ExtensionValue>& arguments) override
    {
        return handler_(function, arguments);
    }

private:
    Handler handler_;
};

} // namespace

void ScriptedExtensionHost::addExtension(const std::string& extensionId)
{
    registerExtension(
        extensionId, [this, extensionId](const std::string& contextType, NativeExtension::StatusPoster post) {
            made_.push_back(Made { extensionId, contextType, post });
            return std::make_unique<ScriptedNative>([this, extensionId, contextType](const std::string& function,
                                                        const std::vector<ExtensionValue>& arguments) {
                // Logged before answering, so an answer that reads `calls` finds its own call
                // there.
                calls_.push_back(Call { extensionId, contextType, function, arguments });
                return answer(calls_.back());
            });
        });
}

void ScriptedExtensionHost::script(const std::string& extensionId, const std::string& function, ExtensionValue result)
{
    // A fixed value is wrapped as a function, so both overloads fill one table and the latest
    // script for a key wins.
    answers_[{ extensionId, function }] = [result](const Call&) { return result; };
}

void ScriptedExtensionHost::script(const std::string& extensionId, const std::string& function, Answer answer)
{
    answers_[{ extensionId, function }] = std::move(answer);
}

ExtensionValue ScriptedExtensionHost::answer(const Call& call)
{
    // The key leaves out the context type: all contexts of an extension share its answers.
    const auto found = answers_.find({ call.extensionId, call.function });
    if (found == answers_.end())
        return {};
    // A copy: the answer may script again.
    const Answer answer = found->second;
    return answer(call);
}

void ScriptedExtensionHost::injectStatus(
    const std::string& extensionId, const std::string& contextType, const std::string& level, const std::string& code)
{
    for (const Made& made : made_) {
        // The poster takes the code before the level, the reverse of this method's parameters.
        if (made.extensionId == extensionId && made.contextType == contextType)
            made.post(code, level);
    }
}

std::vector<ScriptedExtensionHost::Call> ScriptedExtensionHost::callsTo(const std::string& function) const
{
    std::vector<Call> result;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(result),
        [&](const Call& c) { return c.function == function; });
    return result;
}

// Counts contexts ever made: entries are not removed, and `clearCalls` leaves them alone.
int ScriptedExtensionHost::contextsMade(const std::string& extensionId, const std::string& contextType) const
{
    return static_cast<int>(std::count_if(made_.begin(), made_.end(),
        [&](const Made& m) { return m.extensionId == extensionId && m.contextType == contextType; }));
}

} // namespace platform
