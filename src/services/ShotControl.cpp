/*
 * Builds the two shot buttons and counts the users of the shot input. The first `start` calls the
 * derived class's `listen`, and the `stop` that brings the count back to 0 calls `unlisten` and
 * then `stopped`. `cleanUp` cuts this short whatever the count, without calling `stopped`.
 */
#include "services/ShotControl.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "engine/display/FramePacking.h"
#include "platform/Stage.h"

#include <algorithm>

namespace zorvath {

namespace {

// Raises the stage's render quality for as long as it lives, then puts it back.
class BestQuality {
public:
    BestQuality()
        : stage_(ScreenSize::stage)
    {
        // With no stage there is no quality to change, and the destructor skips the restore as
        // well.
        if (stage_ == nullptr)
            return;
        previous_ = stage_->quality();
        stage_->setQuality(platform::RenderQuality::best);
    }
    BestQuality(const BestQuality&) = delete;
    BestQuality& operator=(const BestQuality&) = delete;
    ~BestQuality()
    {
        if (stage_ != nullptr)
            stage_->setQuality(previous_);
    }

private:
    platform::Stage* stage_;
    platform::RenderQuality previous_ { platform::RenderQuality::high };
};

} // namespace

ShotControl::ShotControl(platform::DisplayObjectContainer& container, platform::Signal<double>& tick)
    : container_(container)
    , leftButton_(tick)
    , rightButton_(tick)
{
    // Lives to the end of the constructor, so both buttons are prepared at best quality.
    const BestQuality quality;
    const art::ArtCatalogue& catalogue = art::ArtCatalogue::standard();
    const auto left = catalogue.create("TouchControlButtonLeft");
    const auto right = catalogue.create("TouchControlButtonRight");
    const auto pressedLeft = catalogue.create("TouchControlButtonPressedLeft");
    const auto pressedRight = catalogue.create("TouchControlButtonPressedRight");
    const auto play = catalogue.create("TouchControlButtonPlay");
    const double scale = ScreenSize::scale;
    // One packing for both buttons, so they share the play image.
    engine::FramePacking packing;

    leftButton_.prepareClips(*left, *pressedLeft, *play, packing, scale, scale);
    // Sits 60 scaled units inside the safe area, and a negative display offset counts as 0. With
    // offset 0, display width 1200, safe width 1000 and scale 2, x is 100 + 120 = 220.
    leftButton_.setX(std::max(0.0, ScreenSize::displayOffset.x)
        + (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2 + 60 * scale);
    leftButton_.setY(std::max(0.0, ScreenSize::displayOffset.y) + ScreenSize::displayHeight - 85 * scale);

    rightButton_.prepareClips(*right, *pressedRight, *play, packing, scale, scale);
    // Mirrors the left button across the stage: on a stage 1200 wide, 220 becomes 980. The left
    // one must therefore be placed first.
    rightButton_.setX(ScreenSize::stageWidth - leftButton_.x());
    rightButton_.setY(leftButton_.y());
}

ShotControl::~ShotControl() = default;

void ShotControl::start()
{
    ++runCount_;
    // Only the step from 0 to 1 goes live. From a count of -1 a start merely reaches 0 and input
    // stays off.
    if (runCount_ != 1)
        return;
    running_ = true;
    listen();
}

void ShotControl::stop()
{
    --runCount_;
    // With two users, the first stop leaves a count of 1 and input stays live for the other.
    if (runCount_ != 0)
        return;
    running_ = false;
    unlisten();
    stopped();
}

void ShotControl::initialise()
{
    runCount_ = 0;
    // The parent checks let this run again without adding a button twice.
    if (leftButton_.parent() == nullptr)
        container_.addChild(leftButton_);
    if (rightButton_.parent() == nullptr)
        container_.addChild(rightButton_);
}

void ShotControl::cleanUp()
{
    if (running_) {
        running_ = false;
        unlisten();
        runCount_ = 0;
    }
    if (leftButton_.parent() != nullptr) {
        leftButton_.parent()->removeChild(leftButton_);
        if (rightButton_.parent() != nullptr)
            rightButton_.parent()->removeChild(rightButton_);
    }
}

void ShotControl::showPlayText()
{
    leftButton_.showPlay();
    rightButton_.showPlay();
}

void ShotControl::hidePlayText()
{
    leftButton_.hidePlay();
    rightButton_.hidePlay();
}

void ShotControl::showButtons()
{
    leftButton_.show();
    rightButton_.show();
}

void ShotControl::hideButtons()
{
    leftButton_.hide();
    rightButton_.hide();
}

} // namespace zorvath
