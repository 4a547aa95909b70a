/*
 * Keeps one list of the registered objects, in order of registration, and walks it each frame.
 * Objects that leave during a walk become null holes, which the outermost dispatch clears.
 */
#include "platform/FrameEvent.h"

#include "platform/DisplayObject.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Registry {
    std::vector<DisplayObject*> objects;
    int dispatching { 0 };
    bool holes { false };
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void registerFrameSource(DisplayObject& object)
{
    registry().objects.push_back(&object);
}

void unregisterFrameSource(DisplayObject& object)
{
    Registry& r = registry();
    const auto found = std::find(r.objects.rbegin(), r.objects.rend(), &object);
    if (found == r.objects.rend())
        return;
    if (r.dispatching > 0) {
        *found = nullptr;
        r.holes = true;
    } else {
        // `base()` lies one past the element a reverse iterator stands for, so the step forward is
        // needed to erase the element itself.
        r.objects.erase(std::next(found).base());
    }
}

void dispatchFrame()
{
    Registry& r = registry();
    struct Guard {
        Registry& r;
        ~Guard()
        {
            if (--r.dispatching == 0 && r.holes) {
                std::erase(r.objects, nullptr);
                r.holes = false;
            }
        }
    } guard { r };
    ++r.dispatching;
    // Walked by index up to the old size: newcomers may reallocate the vector and wait for the
    // next dispatch.
    const std::size_t count = r.objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject* object = r.objects[i];
        if (object != nullptr && object->enterFrame().numListeners() > 0)
            object->enterFrame().dispatch();
    }
}

} // namespace platform
