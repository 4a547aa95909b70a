/*
 * Turns a node's position, scale and rotation into a matrix, and follows the parent pointers to
 * combine matrices and colour transforms, find the stage and build event paths. Nothing combined
 * is cached, so a change to an ancestor shows in the next call. Measuring and hit testing call
 * prepare() before they ask for the content, as posing can change it.
 */
#include "platform/DisplayObject.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/FrameEvent.h"
#include "platform/Revision.h"
#include "platform/Stage.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// Exact values at the quarter turns, so unrotated and right-angled art keeps exact bounds.
void sinCos(double degrees, double& s, double& c)
{
    const double turn = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270 here, which meets an
    // exact case below.
    const double normal = turn < 0 ? turn + 360.0 : turn;
    if (normal == 0) {
        s = 0, c = 1;
    } else if (normal == 90) {
        s = 1, c = 0;
    } else if (normal == 180) {
        s = 0, c = -1;
    } else if (normal == 270) {
        s = -1, c = 0;
    } else {
        const double radians = degrees * std::numbers::pi / 180.0;
        s = std::sin(radians);
        c = std::cos(radians);
    }
}

} // namespace

DisplayObject::DisplayObject()
    : serial_(nextRevision())
{
    registerFrameSource(*this);
}

DisplayObject::~DisplayObject()
{
    unregisterFrameSource(*this);
    if (parent_ != nullptr)
        parent_->detachSilently(*this);
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* node = this;
    while (node->parent_ != nullptr)
        node = node->parent_;
    // The cast gives null when the root is not a Stage, so an object off the display has none.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(node));
}

Matrix DisplayObject::matrix() const
{
    double s = 0;
    double c = 1;
    sinCos(rotation_, s, c);
    return Matrix { c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x_, y_ };
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix result = matrix();
    // Each parent goes on the outside: a point passes through the object's own matrix first and
    // the root's last.
    for (const DisplayObject* node = parent_; node != nullptr; node = node->parent_)
        result = node->matrix().concat(result);
    return result;
}

ColorTransform DisplayObject::concatenatedColorTransform() const
{
    ColorTransform result = colorTransform_;
    result.alphaMultiplier *= alpha_;
    for (const DisplayObject* node = parent_; node != nullptr; node = node->parent_) {
        ColorTransform outer = node->colorTransform_;
        // Folded in before combining, so alpha also scales offsets from below: under a parent at
        // alpha 0.5 with a multiplier of 1, a child's alpha offset of 40 counts as 20.
        outer.alphaMultiplier *= node->alpha_;
        result = outer.concat(result);
    }
    return result;
}

Rect DisplayObject::getBounds() const
{
    prepare();
    return contentBounds();
}

void DisplayObject::setWidth(double width)
{
    const Rect bounds = getBounds();
    if (bounds.width == 0)
        return;
    // Keeps a mirrored object mirrored: at scaleX -1 with content 50 wide, a width of 100 gives
    // -2.
    scaleX_ = (scaleX_ < 0 ? -width : width) / bounds.width;
}

void DisplayObject::setHeight(double height)
{
    const Rect bounds = getBounds();
    if (bounds.height == 0)
        return;
    scaleY_ = (scaleY_ < 0 ? -height : height) / bounds.height;
}

void DisplayObject::dispatchEvent(Event& event)
{
    event.target_ = this;
    std::vector<DisplayObject*> ancestors;
    for (DisplayObject* node = parent_; node != nullptr; node = node->parent_)
        ancestors.push_back(node);

    struct Step {
        DisplayObject* node;
        EventPhase phase;
        EventListenerList::Snapshot listeners;
    };
    // The whole path is captured before any listener runs, so one that adds listeners or reparents
    // a node does not alter this dispatch.
    std::vector<Step> steps;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        steps.push_back({ *it, EventPhase::capturing, (*it)->listeners_.snapshot(event.type(), true) });
    steps.push_back({ this, EventPhase::atTarget, listeners_.snapshot(event.type(), false) });
    if (event.bubbles()) {
        for (DisplayObject* node : ancestors)
            steps.push_back({ node, EventPhase::bubbling, node->listeners_.snapshot(event.type(), false) });
    }

    for (Step& step : steps) {
        if (step.listeners.empty())
            continue;
        event.phase_ = step.phase;
        event.currentTarget_ = step.node;
        for (const auto& entry : step.listeners) {
            if (entry->destroyed)
                continue;
            entry->call(event);
            if (event.stoppedNow_)
                return;
        }
        // Tested only after the node's last listener, so stopped_ lets the current node finish,
        // while stoppedNow_ ends the dispatch between two listeners.
        if (event.stopped_)
            return;
    }
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const
{
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_)
            return false;
    }
    const Matrix inverse = concatenatedMatrix().inverted();
    prepare();
    if (hitsContent(inverse.mapX(stageX, stageY), inverse.mapY(stageX, stageY)))
        return true;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(this)) {
        // Each child repeats the visibility check for itself, so a hidden one never counts as a
        // hit.
        for (int i = container->numChildren() - 1; i >= 0; --i) {
            if (container->getChildAt(i)->hitTestPoint(stageX, stageY))
                return true;
        }
    }
    return false;
}

} // namespace platform
