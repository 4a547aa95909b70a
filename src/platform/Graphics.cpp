/*
 * Unites the boxes of the items that have a path, strokes included.
 */
#include "platform/Graphics.h"

namespace platform {

Rect Graphics::bounds() const
{
    Rect result;
    for (const Item& item : items_) {
        Rect box = item.path.bounds();
        if (item.path.empty())
            continue;
        if (item.stroke) {
            // A stroke lies half on each side: width 4 turns a 10 by 10 box at 0, 0 into 14 by 14
            // at -2, -2.
            const double half = item.stroke->width / 2;
            box = Rect { box.x - half, box.y - half, box.width + 2 * half, box.height + 2 * half };
        }
        if (result.isEmpty() && !box.isEmpty())
            result = box;
        else
            result = result.united(box);
    }
    return result;
}

} // namespace platform
