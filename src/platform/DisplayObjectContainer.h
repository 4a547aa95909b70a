#pragma once

#include "platform/DisplayObject.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A display object with an ordered list of children, the first drawn first (at the bottom).
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Adds on top; a child already here moves to the top, one of another container moves here.
    DisplayObject& addChild(DisplayObject& child);
    DisplayObject& addChildAt(DisplayObject& child, int index);
    DisplayObject& removeChild(DisplayObject& child);
    DisplayObject& removeChildAt(int index);
    void removeChildren();

    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] DisplayObject* getChildAt(int index) const;
    // The first child with that name, or none.
    [[nodiscard]] DisplayObject* getChildByName(std::string_view name) const;
    // -1 when `child` is not a child of this container.
    [[nodiscard]] int getChildIndex(const DisplayObject& child) const;
    // Moves a child within the list; sends no notification.
    void setChildIndex(DisplayObject& child, int index);
    // Whether `object` is this container or lies anywhere beneath it.
    [[nodiscard]] bool contains(const DisplayObject& object) const;

    // Whether pointer events can target the children; when off, the container takes their hits.
    [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    // Keeps an object alive as long as this container (art builds its named children this way);
    // it is not added as a child.
    template <typename T, typename... Args> T& make(Args&&... args)
    {
        return own(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T> T& own(std::unique_ptr<T> object)
    {
        T& ref = *object;
        owned_.push_back(std::move(object));
        return ref;
    }

protected:
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool isInteractive() const override { return true; }

private:
    friend class DisplayObject;
    void insert(DisplayObject& child, std::size_t index);
    // Takes a child out without notifications (its destruction).
    void detachSilently(DisplayObject& child);

    std::vector<DisplayObject*> children_;
    std::vector<std::unique_ptr<DisplayObject>> owned_;
    bool mouseChildren_ { true };
};

} // namespace platform
