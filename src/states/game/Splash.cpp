#include "states/game/Splash.h"

#include "art/ArtCatalogue.h"
#include "art/screens/GameSplashLayout.h"
#include "config/ScreenSize.h"
#include "engine/display/DrawWithQuality.h"
#include "engine/fsm/StateMachine.h"
#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"

#include <cmath>

namespace zorvath {

namespace {

// From the object's own space to that of `root`, an ancestor of it.
platform::Matrix matrixWithin(const platform::DisplayObject& object, const platform::DisplayObject& root)
{
    platform::Matrix result = object.matrix();
    for (const platform::DisplayObject* node = object.parent(); node != nullptr && node != &root; node = node->parent())
        result = node->matrix().concat(result);
    return result;
}

// Art drawn once, as the screen shows it, into an image on whole pixels of `root`.
std::unique_ptr<platform::Bitmap> cachedImage(const platform::DisplayObject& art, const platform::DisplayObject& root)
{
    const platform::Matrix toRoot = matrixWithin(art, root);
    const platform::Rect area = toRoot.mapRect(art.getBounds());
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    const int width = static_cast<int>(std::ceil(area.right()) - left) + 1;
    const int height = static_cast<int>(std::ceil(area.bottom()) - top) + 1;
    auto pixels = std::make_shared<platform::BitmapData>(width, height);
    engine::drawWithQuality(
        *pixels, art, platform::Matrix::translation(-left, -top).concat(toRoot), platform::RenderQuality::high);
    auto image = std::make_unique<platform::Bitmap>(std::move(pixels));
    image->setImageOffset(left, top);
    image->setMouseEnabled(false);
    return image;
}

} // namespace

Splash::Splash(
    engine::StateMachine& machine, platform::Signal<double>& absoluteTick, platform::DisplayObjectContainer& root)
    : machine_(machine)
    , absoluteTick_(absoluteTick)
    , root_(root)
{ }

Splash::~Splash() = default;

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
    // The logo stands still over the live crowd and screens: as one image, what changes beneath
    // it redraws none of its letters.
    picture_ = dynamic_cast<art::GameSplashLayout*>(layout_.get());
    if (picture_ != nullptr) {
        logo_ = cachedImage(picture_->logo(), root_);
        picture_->logo().setVisible(false);
        root_.addChild(*logo_);
    }
    // The figure fades as one picture, not part by part: its vector art is drawn once into an
    // image at its on-screen transform, shown above the picture in its place, and only that
    // image's alpha changes.
    platform::DisplayObject* drawn = nullptr;
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(layout_.get()))
        drawn = container->getChildByName("figure");
    if (drawn != nullptr) {
        figure_ = cachedImage(*drawn, root_);
        drawn->setVisible(false);
        figure_->setAlpha(0);
        root_.addChild(*figure_);
    }
    events_.clear();
    events_.emplace_back(fadeStartTime, &Splash::startFade, this);
    listeners_.add(absoluteTick_, this, &Splash::tick);
}

void Splash::tick(double seconds)
{
    time_ += seconds;
    if (picture_ != nullptr)
        picture_->advance(seconds);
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
    listeners_.clear();
    complete.removeAll();
    if (layout_ != nullptr && layout_->parent() == &root_)
        root_.removeChild(*layout_);
    for (std::unique_ptr<platform::Bitmap>* image : { &logo_, &figure_ }) {
        if (*image != nullptr && (*image)->parent() == &root_)
            root_.removeChild(**image);
        image->reset();
    }
    picture_ = nullptr;
    layout_.reset();
    machine_.removeStates(*this);
}

} // namespace zorvath
