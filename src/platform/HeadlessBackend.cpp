/*
 * Passes frames and input to one stage without a window and reads the picture back from the
 * renderer. Pointer and key calls go straight to the stage and draw nothing here, so after them
 * pixel() still reads the latest image until render() or pumpFrame() runs. writePng() renders
 * afresh before it saves.
 */
#include "platform/HeadlessBackend.h"

#include "platform/FrameEvent.h"
#include "platform/Stage.h"

namespace platform {

void HeadlessBackend::pumpFrame()
{
    dispatchFrame();
    render();
}

void HeadlessBackend::pumpFrames(int count)
{
    for (int i = 0; i < count; ++i)
        pumpFrame();
}

void HeadlessBackend::pointerDown(double stageX, double stageY)
{
    stage_.pointerDown(stageX, stageY);
}

void HeadlessBackend::pointerMove(double stageX, double stageY)
{
    stage_.pointerMove(stageX, stageY);
}

void HeadlessBackend::pointerUp(double stageX, double stageY)
{
    stage_.pointerUp(stageX, stageY);
}

void HeadlessBackend::tap(double stageX, double stageY)
{
    stage_.pointerDown(stageX, stageY);
    stage_.pointerUp(stageX, stageY);
}

void HeadlessBackend::tap(const DisplayObject& object)
{
    const auto [x, y] = centreOf(object);
    tap(x, y);
}

std::pair<double, double> HeadlessBackend::centreOf(const DisplayObject& object)
{
    // The box goes through the object's matrix before its centre is taken: x 10 and width 20 under
    // a plain scale of 2 become x 20 and width 40, so the centre is at 40.
    const Rect box = object.concatenatedMatrix().mapRect(object.getBounds());
    return { box.x + box.width / 2, box.y + box.height / 2 };
}

void HeadlessBackend::pressKey(KeyCode key)
{
    stage_.keyDown(key);
    stage_.keyUp(key);
}

const BitmapData& HeadlessBackend::render()
{
    return renderer_.render(stage_);
}

std::uint32_t HeadlessBackend::pixel(int x, int y)
{
    const BitmapData* image = renderer_.image();
    return (image != nullptr ? *image : render()).getPixel32(x, y);
}

void HeadlessBackend::writePng(const std::string& path)
{
    render().writePng(path);
}

} // namespace platform
