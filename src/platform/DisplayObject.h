#pragma once

#include "platform/ColorTransform.h"
#include "platform/Event.h"
#include "platform/EventListenerList.h"
#include "platform/Matrix.h"
#include "platform/Rect.h"
#include "platform/Signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// What an object's own drawing depends on besides its transform; equal revisions draw the same.
struct ContentRevision {
    std::uint64_t own { 0 };
    std::uint64_t data { 0 };
    friend constexpr bool operator==(const ContentRevision&, const ContentRevision&) = default;
};

class DisplayObjectContainer;
class Painter;
class Stage;

// A node of the display tree. Containers do not own their children: whoever creates an object
// keeps it alive (a member, or `DisplayObjectContainer::own`), and an object leaves its parent
// when it is destroyed. Alpha and the colour transform both apply: alpha multiplies the
// transform's alpha multiplier, and both combine down the tree.
class DisplayObject {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    // Negative scales mirror.
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    // Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform) { colorTransform_ = transform; }
    // Whether the object itself can be the target of pointer events.
    [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    // The stage when the object is on the display, else none.
    [[nodiscard]] Stage* stage() const;

    // From the object's own coordinates to its parent's.
    [[nodiscard]] Matrix matrix() const;
    // From the object's own coordinates to those of the root of its tree (the stage when on it).
    [[nodiscard]] Matrix concatenatedMatrix() const;
    [[nodiscard]] ColorTransform concatenatedColorTransform() const;

    // Bounds in the object's own coordinate space, strokes included; empty art gives (0, 0, 0, 0).
    [[nodiscard]] Rect getBounds() const;
    // Bounds in the parent's coordinate space.
    [[nodiscard]] Rect boundsInParent() const
    {
        // Measuring first: posing may move the object.
        const Rect own = getBounds();
        return matrix().mapRect(own);
    }
    [[nodiscard]] double width() const { return boundsInParent().width; }
    [[nodiscard]] double height() const { return boundsInParent().height; }
    // Scales the object so that its bounds in the parent's space take this size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Sent once per frame by `dispatchFrame`, also to objects that are not on the display.
    [[nodiscard]] Signal<>& enterFrame() { return enterFrame_; }

    template <typename C>
    void addEventListener(EventType type, C* object, void (C::*member)(Event&), bool useCapture = false)
    {
        listeners_.add(type, object, member, useCapture);
    }
    template <typename C>
    void removeEventListener(EventType type, C* object, void (C::*member)(Event&), bool useCapture = false)
    {
        listeners_.remove(type, object, member, useCapture);
    }
    template <typename C>
    [[nodiscard]] bool hasEventListener(
        EventType type, C* object, void (C::*member)(Event&), bool useCapture = false) const
    {
        return listeners_.has(type, object, member, useCapture);
    }
    ListenerId addEventListener(EventType type, std::function<void(Event&)> listener, bool useCapture = false)
    {
        return listeners_.add(type, std::move(listener), useCapture);
    }
    void removeEventListener(ListenerId id) { listeners_.remove(id); }
    [[nodiscard]] bool hasEventListener(EventType type) const { return listeners_.hasAny(type); }

    // Sends the event with this object as its target: capture listeners from the root down to the
    // parent, the target's own listeners, then (when it bubbles) the parent up to the root. The
    // path and every listener list are fixed when the dispatch starts.
    void dispatchEvent(Event& event);

    // A point in root (stage) coordinates against the object's drawn shape, visibility honoured.
    [[nodiscard]] bool hitTestPoint(double stageX, double stageY) const;

protected:
    friend class DisplayObjectContainer;
    friend class Painter;
    friend class Stage;

    // The object's own drawing, in its own space; containers add their children's.
    [[nodiscard]] virtual Rect contentBounds() const { return {}; }
    virtual void paintContent(Painter&) const { }
    // Whether a point of the object's own space lies on its drawing (children not included).
    [[nodiscard]] virtual bool hitsContent(double, double) const { return false; }
    // Whether pointer events can target this kind of object; shapes and images pass theirs to
    // the container that holds them.
    [[nodiscard]] virtual bool isInteractive() const { return false; }
    // Called before the object is measured or drawn, so art can pose itself lazily.
    virtual void prepare() const { }
    // Where `paintContent` can touch pixels when drawn through `toDevice`, in the target's pixels;
    // none when that is not known (then anywhere).
    [[nodiscard]] virtual std::optional<Rect> paintedArea(const Matrix&) const { return std::nullopt; }
    // Whether each pixel `paintContent` draws through `toDevice` comes out the same however the
    // drawing is cut into pieces: true of images copied on whole pixels. Outlines, gradients,
    // text and resampled images are worked out from where the drawing is cut (the rows' starts,
    // a gradient's origin), so those come out exactly as a whole only when drawn whole.
    [[nodiscard]] virtual bool drawsPerPixel(const Matrix&) const { return false; }
    // Must change whenever `paintContent` would draw something else.
    [[nodiscard]] virtual ContentRevision contentRevision() const { return {}; }
    // Unique to this object for the life of the process.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_;
    double x_ { 0 };
    double y_ { 0 };
    double scaleX_ { 1 };
    double scaleY_ { 1 };
    double rotation_ { 0 };
    double alpha_ { 1 };
    bool visible_ { true };
    bool mouseEnabled_ { true };
    std::string name_;
    ColorTransform colorTransform_;
    DisplayObjectContainer* parent_ { nullptr };
    Signal<> enterFrame_;
    EventListenerList listeners_;
};

} // namespace platform
