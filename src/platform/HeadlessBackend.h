#pragma once

#include "platform/Event.h"
#include "platform/Renderer.h"

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

class DisplayObject;
class Stage;

// Drives a stage without a window: frames by hand, synthetic pointer and key input, and the
// composed picture to look at, pixel by pixel or as a PNG file.
class HeadlessBackend {
public:
    explicit HeadlessBackend(Stage& stage)
        : stage_(stage)
    { }

    // One frame: the frame event, then a render.
    void pumpFrame();
    void pumpFrames(int count);

    // The pointer at a stage point: pressed, moved (pressed or not) and released.
    void pointerDown(double stageX, double stageY);
    void pointerMove(double stageX, double stageY);
    void pointerUp(double stageX, double stageY);
    // A press and a release at one stage point.
    void tap(double stageX, double stageY);
    // A tap at the centre of the object's bounds on the stage.
    void tap(const DisplayObject& object);
    // The centre of the object's bounds on the stage.
    [[nodiscard]] static std::pair<double, double> centreOf(const DisplayObject& object);
    void pressKey(KeyCode key);

    // Renders the stage as it is now.
    const BitmapData& render();
    // 0xAARRGGBB of the latest render (rendering first when there is none).
    [[nodiscard]] std::uint32_t pixel(int x, int y);
    void writePng(const std::string& path);

private:
    Stage& stage_;
    Renderer renderer_;
};

} // namespace platform
