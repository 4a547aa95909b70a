#pragma once

#include "config/ScreenSize.h"
#include "display/ScreenChildren.h"
#include "display/ScreenServices.h"
#include "platform/HeadlessBackend.h"
#include "platform/MobileServices.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include "data/StorageFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvath_display_test {

// A stage of the given size with the screen model on it, the stores on a temporary file, the
// analytics recorder and a recording link opener.
struct ScreenFixture {
    explicit ScreenFixture(int width = 1280, int height = 720)
        : stage(width, height)
    {
        zorvath::ScreenSize::init(width, height, &stage);
        storage.open();
    }
    ~ScreenFixture() { zorvath::ScreenSize::reset(); }

    [[nodiscard]] zorvath::ScreenServices services(const platform::MobileServices* kit = nullptr)
    {
        return { storage.analytics,
            [this](const std::string& url) {
                openedUrls.push_back(url);
                if (onOpen)
                    onOpen();
            },
            kit };
    }

    // The names of the analytics events sent so far.
    [[nodiscard]] std::vector<std::string> events() const
    {
        std::vector<std::string> names;
        for (const auto& call : storage.recorder.calls) {
            if (call.kind == "event")
                names.push_back(call.name);
        }
        return names;
    }

    [[nodiscard]] zorvath::SettingsStore& settings() const { return *storage.stores->settingsStore; }

    template <typename T = platform::DisplayObject>
    [[nodiscard]] static T& child(const platform::DisplayObjectContainer& parent, std::string_view name)
    {
        return zorvath::namedChild<T>(parent, name);
    }
    [[nodiscard]] static std::string frameOf(const platform::DisplayObjectContainer& parent, std::string_view name)
    {
        return child<platform::TimelineClip>(parent, name).currentLabel().value_or("");
    }

    // Where an object's registration point lies on the stage.
    [[nodiscard]] static double stageX(const platform::DisplayObject& object)
    {
        return object.concatenatedMatrix().mapX(0, 0);
    }
    [[nodiscard]] static double stageY(const platform::DisplayObject& object)
    {
        return object.concatenatedMatrix().mapY(0, 0);
    }

    platform::Stage stage;
    platform::HeadlessBackend backend { stage };
    platform::Signal<double> fixedTick;
    zorvath_storage_test::StorageFixture storage;
    std::vector<std::string> openedUrls;
    // Called as each address is opened.
    std::function<void()> onOpen;
};

} // namespace zorvath_display_test
