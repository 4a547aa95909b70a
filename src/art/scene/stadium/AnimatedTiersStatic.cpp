/*
 * Places two text holders at fixed spots on the stand's curve, halfway down the banner, once at
 * construction.
 */
#include "art/scene/stadium/AnimatedTiersStatic.h"

#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

AnimatedTiersStatic::AnimatedTiersStatic()
{
    const double middle = (BANNER_TOP_Y + BANNER_BOTTOM_Y) / 2;
    // The tuples hold pointers, so the loop sets up the members themselves rather than copies.
    for (auto [holder, x, name] : { std::tuple { &textField1_, BANNER_TEXT_LEFT_X, "textField1" },
             std::tuple { &textField2_, BANNER_TEXT_RIGHT_X, "textField2" } }) {
        holder->setName(name);
        holder->setX(x - NATIVE_CENTRE_X);
        holder->setY(standY(x, middle) - NATIVE_CENTRE_Y);
        addChild(*holder);
    }
}

} // namespace zorvath::art::stadium
