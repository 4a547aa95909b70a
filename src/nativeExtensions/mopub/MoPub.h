#pragma once

#include "platform/ExtensionContext.h"

#include <memory>
#include <string_view>

namespace platform {
class NativeExtensionHost;
}

namespace zorvath {

// The advert extension's device-wide query. Its context is the one static of the advert bridge.
class MoPub {
public:
    static constexpr std::string_view EXTENSION_ID = "com.velmorant.nativeExtensions.MoPub";

    MoPub() = delete;

    // Screen pixels per advert point. The context is opened on the first read; the native side is
    // asked on every read until it has answered a number other than 0.
    [[nodiscard]] static double adScaleFactor(platform::NativeExtensionHost& host);
    // Forgets the context and the kept factor (tests, or a new host).
    static void reset();

private:
    static inline std::shared_ptr<platform::ExtensionContext> context_;
    static inline bool contextOpened_ { false };
    static inline double scaleFactor_ { 0 };
};

} // namespace zorvath
