#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/RenderQuality.h"

#include <cstdint>
#include <utility>

namespace platform {

enum class StageScaleMode { noScale, showAll, exactFit, noBorder };
enum class StageAlign { topLeft, top, left, center };
enum class StageDisplayState { normal, fullScreen, fullScreenInteractive };
enum class StageAspectRatio { any, landscape, portrait };

// The size of a landscape stage shown in a window of this size: the window's own size, or, for a
// portrait window, its shape turned on its side (no wider than 16:9) and made as wide as the
// window, shown centred on black as a window resized after start-up shows the stage.
[[nodiscard]] std::pair<int, int> landscapeFit(int width, int height);

// The root of the display tree, the size of the window in pixels; with a landscape aspect ratio,
// the landscape fit of the window. The other orientation settings are recorded and change nothing
// on a desktop. Pointer and key input arrive through the `pointer*`
// and `key*` calls (from SdlInput, or straight from a test). Every pointer call first moves the
// pointer to its point: the object it was over, when another now lies under it, hears
// `pointerOut` (bubbling like the other pointer events).
class Stage final : public DisplayObjectContainer {
public:
    Stage(int width, int height)
        : width_(width)
        , height_(height)
        , windowWidth_(width)
        , windowHeight_(height)
    { }

    [[nodiscard]] int stageWidth() const { return width_; }
    [[nodiscard]] int stageHeight() const { return height_; }
    // The size of the window the stage is shown in.
    void setSize(int width, int height);
    // The colour behind everything, 0xRRGGBB.
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    [[nodiscard]] StageScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(StageScaleMode mode) { scaleMode_ = mode; }
    [[nodiscard]] StageAlign align() const { return align_; }
    void setAlign(StageAlign align) { align_ = align; }
    [[nodiscard]] RenderQuality quality() const { return quality_; }
    void setQuality(RenderQuality quality) { quality_ = quality; }
    [[nodiscard]] StageDisplayState displayState() const { return displayState_; }
    void setDisplayState(StageDisplayState state) { displayState_ = state; }
    [[nodiscard]] StageAspectRatio aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(StageAspectRatio ratio);
    [[nodiscard]] bool autoOrients() const { return autoOrients_; }
    void setAutoOrients(bool autoOrients) { autoOrients_ = autoOrients; }
    [[nodiscard]] double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }

    // The object that receives key events; none means the stage itself.
    [[nodiscard]] DisplayObject* focus() const { return focus_; }
    void setFocus(DisplayObject* object) { focus_ = object; }

    // The object a press at this stage point would target: the top-most drawing hit, given to the
    // nearest ancestor that takes pointer input; the stage when nothing takes it.
    [[nodiscard]] DisplayObject& hitTarget(double stageX, double stageY);
    void pointerDown(double stageX, double stageY);
    // Sends the release and, when it lands on the object that took the press, a click.
    void pointerUp(double stageX, double stageY);
    // The pointer moved, pressed or not.
    void pointerMove(double stageX, double stageY);
    // The object the pointer is over; none before the first pointer call.
    [[nodiscard]] DisplayObject* pointerOver() const { return over_; }
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    // An object leaving the display can no longer hold the focus, finish a click or be left by
    // the pointer.
    void forgetWithin(const DisplayObject& object);

private:
    [[nodiscard]] DisplayObject* pick(const DisplayObject& object, const Matrix& toStage, double x, double y);
    [[nodiscard]] DisplayObject* targetFor(const DisplayObject& hit);
    void sendPointer(DisplayObject& target, EventType type, double x, double y);
    void sendKey(EventType type, KeyCode key);

    int width_;
    int height_;
    int windowWidth_;
    int windowHeight_;
    std::uint32_t color_ { 0x000000 };
    StageScaleMode scaleMode_ { StageScaleMode::noScale };
    StageAlign align_ { StageAlign::topLeft };
    RenderQuality quality_ { RenderQuality::high };
    StageDisplayState displayState_ { StageDisplayState::normal };
    StageAspectRatio aspectRatio_ { StageAspectRatio::any };
    bool autoOrients_ { true };
    double frameRate_ { 60 };
    DisplayObject* focus_ { nullptr };
    DisplayObject* pressTarget_ { nullptr };
    DisplayObject* over_ { nullptr };
};

} // namespace platform
