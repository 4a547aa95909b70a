/*
 * Keeps the ordered child list and the parent links of the display tree in step, and tells
 * listeners when children come and go. Adding links the child first and then sends `added` and
 * `addedToStage`; removing sends `removed` and `removedFromStage` while the child is still linked
 * and detaches it last. Listeners run in the middle of these steps and may change the tree, so
 * `parent()` is tested again before a later notification or the detaching. The child list holds
 * plain pointers; objects made through `make` or `own` are held separately.
 */
#include "platform/DisplayObjectContainer.h"

#include "platform/Error.h"
#include "platform/Stage.h"

#include <algorithm>

namespace platform {

namespace {

// Each object gets its own non-bubbling event, parents before children. A child that an earlier
// listener moved out of the container is skipped.
void sendToSubtree(DisplayObject& object, EventType type)
{
    Event event(type, false);
    object.dispatchEvent(event);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        // A copy: listeners may change the list while it is walked.
        std::vector<DisplayObject*> children;
        for (int i = 0; i < container->numChildren(); ++i)
            children.push_back(container->getChildAt(i));
        for (DisplayObject* child : children) {
            if (child->parent() == container)
                sendToSubtree(*child, type);
        }
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Leave the parent first, so the stage can drop a focus held anywhere beneath.
    if (parent() != nullptr)
        parent()->detachSilently(*this);
    // Children may outlive the container or belong to `owned_`, which is destroyed after this
    // body; either way they must not keep a pointer to it.
    for (DisplayObject* child : children_)
        child->parent_ = nullptr;
    children_.clear();
}

DisplayObject& DisplayObjectContainer::addChild(DisplayObject& child)
{
    // A child already here leaves the count unchanged, so the last valid index is one lower: with
    // three children, 2 for one of them and 3 for a newcomer.
    return addChildAt(child, child.parent() == this ? numChildren() - 1 : numChildren());
}

DisplayObject& DisplayObjectContainer::addChildAt(DisplayObject& child, int index)
{
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(&child);
        asContainer != nullptr && asContainer->contains(*this))
        throw Error("a display object cannot be added to itself or to one of its descendants");
    if (child.parent() == this) {
        setChildIndex(child, index);
        Event added(EventType::added, true);
        child.dispatchEvent(added);
        return child;
    }
    if (index < 0 || index > numChildren())
        throw Error("child index " + std::to_string(index) + " is out of range");
    if (child.parent() != nullptr)
        child.parent()->removeChild(child);
    // Listeners of the removal may have shortened this list since the range check, so the index is
    // limited again.
    insert(child, static_cast<std::size_t>(std::min(index, numChildren())));
    Event added(EventType::added, true);
    child.dispatchEvent(added);
    if (child.parent() == this && stage() != nullptr)
        sendToSubtree(child, EventType::addedToStage);
    return child;
}

DisplayObject& DisplayObjectContainer::removeChild(DisplayObject& child)
{
    if (child.parent() != this)
        throw Error("the object to remove is not a child of this container");
    // Sent before detaching, so that the event can still bubble through the old ancestors.
    Event removed(EventType::removed, true);
    child.dispatchEvent(removed);
    if (child.parent() == this && stage() != nullptr)
        sendToSubtree(child, EventType::removedFromStage);
    if (child.parent() == this)
        detachSilently(child);
    return child;
}

DisplayObject& DisplayObjectContainer::removeChildAt(int index)
{
    DisplayObject* child = getChildAt(index);
    if (child == nullptr)
        throw Error("child index " + std::to_string(index) + " is out of range");
    return removeChild(*child);
}

void DisplayObjectContainer::removeChildren()
{
    while (!children_.empty())
        removeChild(*children_.back());
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (DisplayObject* child : children_) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const
{
    const auto found = std::find(children_.begin(), children_.end(), &child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index)
{
    const int current = getChildIndex(child);
    if (current < 0)
        throw Error("the object is not a child of this container");
    if (index < 0 || index >= numChildren())
        throw Error("child index " + std::to_string(index) + " is out of range");
    // The index counts positions after the erase: moving A in [A, B, C] to 2 leaves [B, C], then
    // gives [B, C, A].
    children_.erase(children_.begin() + current);
    children_.insert(children_.begin() + index, &child);
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const
{
    // Climbs from the object towards the root, so the cost is the depth, not the size of the
    // subtree.
    for (const DisplayObject* node = &object; node != nullptr; node = node->parent()) {
        if (node == this)
            return true;
    }
    return false;
}

Rect DisplayObjectContainer::contentBounds() const
{
    Rect bounds;
    for (const DisplayObject* child : children_)
        bounds = bounds.united(child->boundsInParent());
    return bounds;
}

void DisplayObjectContainer::insert(DisplayObject& child, std::size_t index)
{
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child.parent_ = this;
}

void DisplayObjectContainer::detachSilently(DisplayObject& child)
{
    // Has to come before the parent link is cut, while the child still belongs to the stage's
    // tree.
    if (Stage* s = stage())
        s->forgetWithin(child);
    std::erase(children_, &child);
    child.parent_ = nullptr;
}

} // namespace platform
