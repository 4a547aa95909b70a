/*
 * Owns at most one loading animation, whose presence in `animation_` is also the shown state.
 */
#include "states/game/LoadingIndicator.h"

#include "config/ScreenSize.h"
#include "display/LoadingAnimation.h"
#include "platform/DisplayObjectContainer.h"

namespace zorvath {

LoadingIndicator::LoadingIndicator(platform::Signal<double>& fixedTick, platform::DisplayObjectContainer& root)
    : fixedTick_(fixedTick)
    , root_(root)
{ }

// Defined here, where `LoadingAnimation` is a complete type, as the `unique_ptr` needs for
// deletion.
LoadingIndicator::~LoadingIndicator() = default;

void LoadingIndicator::show()
{
    if (animation_ != nullptr)
        return;
    animation_ = std::make_unique<LoadingAnimation>(fixedTick_, ScreenSize::scale);
    animation_->setX(ScreenSize::stageCentre.x);
    animation_->setY(ScreenSize::stageCentre.y);
    animation_->playFromStart();
    root_.addChild(*animation_);
}

void LoadingIndicator::hide()
{
    if (animation_ == nullptr)
        return;
    // Detached before it is destroyed, so the container is not left holding a dead child; without
    // a parent there is nothing to detach.
    if (platform::DisplayObjectContainer* parent = animation_->parent())
        parent->removeChild(*animation_);
    animation_->showNothing();
    animation_.reset();
}

} // namespace zorvath
