#pragma once

#include "platform/NativeExtensionHost.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An extension host whose extensions are scripts: it records every call, answers with scripted
// values (no value when nothing is scripted) and lets a test send status words.
class ScriptedExtensionHost final : public NativeExtensionHost {
public:
    struct Call {
        std::string extensionId;
        std::string contextType;
        std::string function;
        std::vector<ExtensionValue> arguments;
    };
    using Answer = std::function<ExtensionValue(const Call& call)>;

    // An extension that makes a context of every type.
    void addExtension(const std::string& extensionId);
    void script(const std::string& extensionId, const std::string& function, ExtensionValue result);
    void script(const std::string& extensionId, const std::string& function, Answer answer);
    // Queues a status event on every context of that extension and type made so far.
    void injectStatus(const std::string& extensionId, const std::string& contextType, const std::string& level,
        const std::string& code = "");

    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    [[nodiscard]] std::vector<Call> callsTo(const std::string& function) const;
    [[nodiscard]] int contextsMade(const std::string& extensionId, const std::string& contextType) const;
    void clearCalls() { calls_.clear(); }

private:
    ExtensionValue answer(const Call& call);

    std::vector<Call> calls_;
    std::map<std::pair<std::string, std::string>, Answer> answers_;
    struct Made {
        std::string extensionId;
        std::string contextType;
        NativeExtension::StatusPoster post;
    };
    std::vector<Made> made_;
};

} // namespace platform
