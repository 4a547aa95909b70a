#include "states/game/Splash.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "engine/fsm/StateMachine.h"
#include "platform/DisplayObjectContainer.h"

namespace zorvath {

Splash::Splash(
    engine::StateMachine& machine, platform::Signal<double>& absoluteTick, platform::DisplayObjectContainer& root)
    : machine_(machine)
    , absoluteTick_(absoluteTick)
    , root_(root)
{ }

Splash::~Splash()
{
    absoluteTick_.remove(this, &Splash::tick);
}

void Splash::enter()
{
    time_ = 0;
    fadeRemaining_ = 0;
    layout_ = art::ArtCatalogue::standard().create("GameSplashLayout");
    layout_->setScaleX(ScreenSize::scale);
    layout_->setScaleY(ScreenSize::scale);
    layout_->setX(ScreenSize::stageCentre.x);
    layout_->setY(ScreenSize::stageCentre.y);
    root_.addChild(*layout_);
    // The figure's drawing never changes while it fades, so the renderer's layer cache keeps it
    // as one image at its on-screen transform and each frame only composes it at a new alpha.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(layout_.get()))
        figure_ = container->getChildByName("figure");
    if (figure_ != nullptr)
        figure_->setAlpha(0);
    events_.clear();
    events_.emplace_back(fadeStartTime, &Splash::startFade, this);
    absoluteTick_.add(this, &Splash::tick);
}

void Splash::tick(double seconds)
{
    time_ += seconds;
    engine::StateEvent::runDue(events_, time_);
    if (fadeRemaining_ > 0) {
        fadeRemaining_ -= seconds;
        if (figure_ != nullptr)
            figure_->setAlpha(1 - fadeRemaining_ / fadeTime);
    }
    if (time_ > minSplashTime)
        complete.dispatch();
}

void Splash::exit()
{
    absoluteTick_.remove(this, &Splash::tick);
    complete.removeAll();
    if (layout_ != nullptr && layout_->parent() == &root_)
        root_.removeChild(*layout_);
    figure_ = nullptr;
    layout_.reset();
    machine_.removeStates(*this);
}

} // namespace zorvath
