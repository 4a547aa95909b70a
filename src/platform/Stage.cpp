/*
 * Fits the stage to its window and routes pointer and key input to display objects. A pointer
 * event searches the display tree for the object under the point, falling back to the stage
 * itself, and is dispatched there. `over_`, `pressTarget_` and `focus_` are plain pointers kept
 * between events, so `forgetWithin` has to clear them when the objects they point to go away.
 * Listeners may change the tree during a dispatch, which is why targets are looked up again and
 * state is stored before sending.
 */
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace platform {

namespace {

// A very tall window turned on its side would make a sliver: the stage is no wider than 16:9.
constexpr double MOST_LANDSCAPE = 9.0 / 16.0;

} // namespace

std::pair<int, int> landscapeFit(int width, int height)
{
    if (width >= height || height <= 0)
        return { width, height };
    // The width stays and the height shrinks to the window's proportions turned on their side. A
    // window of 1000 by 1250 gives 1000 by 800; 1000 by 2000 would give 500, so the 16:9 floor of
    // 562.5 applies, rounded to 563. The first factor is a double so that the product cannot
    // overflow an int.
    const double turned = static_cast<double>(width) * width / height;
    return { width, std::max(1, static_cast<int>(std::lround(std::max(turned, width * MOST_LANDSCAPE)))) };
}

void Stage::setSize(int width, int height)
{
    // The window's own size is kept apart from the fitted one, so a later change of aspect ratio
    // starts from it and not from an already reduced height.
    windowWidth_ = width;
    windowHeight_ = height;
    std::tie(width_, height_)
        = aspectRatio_ == StageAspectRatio::landscape ? landscapeFit(width, height) : std::pair { width, height };
}

void Stage::setAspectRatio(StageAspectRatio ratio)
{
    aspectRatio_ = ratio;
    setSize(windowWidth_, windowHeight_);
}

namespace {

bool within(const DisplayObject* node, const DisplayObject& ancestor)
{
    for (; node != nullptr; node = node->parent()) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

} // namespace

DisplayObject& Stage::hitTarget(double stageX, double stageY)
{
    DisplayObject* target = pick(*this, Matrix {}, stageX, stageY);
    return target != nullptr ? *target : *this;
}

// Searches depth first, last child before first and children before the container's own content.
// An invisible object hides its whole subtree. A hit that `targetFor` turns down gives null, so
// the search goes on with what remains.
DisplayObject* Stage::pick(const DisplayObject& object, const Matrix& toStage, double x, double y)
{
    if (!object.visible())
        return nullptr;
    // The stage is the root of these coordinates, so its own matrix is left out.
    const Matrix m = &object == this ? Matrix {} : toStage.concat(object.matrix());
    object.prepare();
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (int i = container->numChildren() - 1; i >= 0; --i) {
            if (DisplayObject* target = pick(*container->getChildAt(i), m, x, y))
                return target;
        }
    }
    // Content is tested in the object's own coordinates, so the stage point is mapped back through
    // the inverse.
    const Matrix inverse = m.inverted();
    if (object.hitsContent(inverse.mapX(x, y), inverse.mapY(x, y)))
        return targetFor(object);
    return nullptr;
}

// A container that keeps pointer input from its children takes their hits; among the rest the
// deepest object that takes input wins. None means the hit passes to what lies beneath.
DisplayObject* Stage::targetFor(const DisplayObject& hit)
{
    // The chain runs from the hit object up to the stage's direct child. It is empty when the
    // stage itself was hit; `hitTarget` then supplies the stage.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* node = const_cast<DisplayObject*>(&hit); node != nullptr && node != this; node = node->parent())
        chain.push_back(node);
    std::size_t limit = 0;
    // Scanning from the outermost end finds the highest container that shuts out its children.
    // With the chain shape, button, panel and a button that does so, `limit` is 1: the shape is
    // skipped, then the button and the panel are tried in turn.
    for (std::size_t i = chain.size(); i-- > 0;) {
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(chain[i]);
        if (container != nullptr && !container->mouseChildren()) {
            limit = i;
            break;
        }
    }
    for (std::size_t i = limit; i < chain.size(); ++i) {
        if (chain[i]->isInteractive() && chain[i]->mouseEnabled())
            return chain[i];
    }
    return nullptr;
}

void Stage::pointerMove(double stageX, double stageY)
{
    DisplayObject* left = over_;
    // Stored before `pointerOut` goes out, so `forgetWithin` can still clear it if a listener
    // takes the new object away.
    over_ = &hitTarget(stageX, stageY);
    // The stage lies under everything: moving onto an object leaves nothing.
    if (left != nullptr && left != over_ && left != this)
        sendPointer(*left, EventType::pointerOut, stageX, stageY);
}

void Stage::pointerDown(double stageX, double stageY)
{
    pointerMove(stageX, stageY);
    // Looked up again because a `pointerOut` listener may have changed what lies under the point.
    DisplayObject& target = hitTarget(stageX, stageY);
    pressTarget_ = &target;
    sendPointer(target, EventType::pointerDown, stageX, stageY);
}

void Stage::pointerUp(double stageX, double stageY)
{
    pointerMove(stageX, stageY);
    DisplayObject& target = hitTarget(stageX, stageY);
    // A click needs press and release on the same object, so a release elsewhere drops the press.
    if (pressTarget_ != &target)
        pressTarget_ = nullptr;
    bool clicked = false;
    {
        // Ends the press when the block is left, even if a listener throws, and before the click
        // is sent.
        struct Release {
            DisplayObject*& pressed;
            ~Release() { pressed = nullptr; }
        } release { pressTarget_ };
        sendPointer(target, EventType::pointerUp, stageX, stageY);
        // Still held only when the release's listeners left the object alive and on the display.
        clicked = pressTarget_ == &target;
    }
    if (clicked)
        sendPointer(target, EventType::click, stageX, stageY);
}

void Stage::keyDown(KeyCode key)
{
    sendKey(EventType::keyDown, key);
}

void Stage::keyUp(KeyCode key)
{
    sendKey(EventType::keyUp, key);
}

// Clears what points to `object` or anything below it. `within` climbs the parent links, so they
// must still be in place when this runs. A forgotten `over_` gets no `pointerOut`.
void Stage::forgetWithin(const DisplayObject& object)
{
    if (within(focus_, object))
        focus_ = nullptr;
    if (within(pressTarget_, object))
        pressTarget_ = nullptr;
    if (within(over_, object))
        over_ = nullptr;
}

void Stage::sendPointer(DisplayObject& target, EventType type, double x, double y)
{
    Event event(type, true);
    event.stageX = x;
    event.stageY = y;
    target.dispatchEvent(event);
}

void Stage::sendKey(EventType type, KeyCode key)
{
    Event event(type, true);
    event.keyCode = key;
    // Keys go to the focused object only while it is on this stage, otherwise to the stage.
    DisplayObject& target = focus_ != nullptr && focus_->stage() == this ? *focus_ : *this;
    target.dispatchEvent(event);
}

} // namespace platform
