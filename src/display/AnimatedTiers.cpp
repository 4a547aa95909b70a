/*
 * Shows the stadium banner as one of two clips over a tinted base, or nothing at all. Both ways of
 * playing go through startAnimation and differ only in the time they allow; update counts that
 * time down while the clip loops, then hides the banner and tells the listeners. The base is no
 * part of the clips, so each change of what is shown also sets its visibility.
 */
#include "display/AnimatedTiers.h"

#include "art/scene/stadium/AnimatedTiersAnimation.h"
#include "art/scene/stadium/AnimatedTiersBase.h"
#include "art/scene/stadium/AnimatedTiersStatic.h"
#include "art/scene/stadium/TiersTextHolder.h"

#include <limits>
#include <string>

namespace zorvath {

namespace {

// Looks for "textField1" up to the number given; a name that is missing or belongs to another kind
// of child is skipped.
void collectTextFields(platform::TimelineClip& clip, int holders, std::vector<platform::TextField*>& fields)
{
    for (int i = 1; i <= holders; ++i) {
        auto* holder
            = dynamic_cast<art::stadium::TiersTextHolder*>(clip.getChildByName("textField" + std::to_string(i)));
        if (holder != nullptr)
            fields.push_back(&holder->textField());
    }
}

} // namespace

AnimatedTiers::AnimatedTiers(platform::Signal<double>& tick, const std::optional<platform::Rect>& shown)
    : ClipMultiAnimation(tick)
    , base(std::make_unique<platform::DisplayObjectContainer>())
    , baseImage(std::make_unique<platform::TintedArtImage>(
          std::make_unique<art::stadium::AnimatedTiersBase>(), 0xFFFFFF, shown))
    , animated(std::make_unique<art::stadium::AnimatedTiersAnimation>())
    , still(std::make_unique<art::stadium::AnimatedTiersStatic>())
{
    loop = true;
    base->setMouseEnabled(false);
    base->setMouseChildren(false);
    base->addChild(*baseImage);
    addChild(*base);
    prepareClips({ { "animation", animated.get() }, { "still", still.get() } }, FRAME_RATE);
    collectTextFields(*animated, 4, textFields);
    collectTextFields(*still, 2, textFields);
}

void AnimatedTiers::setText(std::string_view text, std::uint32_t textColour)
{
    // The fields of both clips are written, so the text is right whichever clip is shown next.
    for (auto* field : textFields) {
        platform::TextFormat format = field->defaultTextFormat();
        format.color = textColour;
        field->setDefaultTextFormat(format);
        field->setText(std::string(text));
    }
}

void AnimatedTiers::setBackground(std::uint32_t colour)
{
    base->setColorTransform(platform::ColorTransform::solid(colour));
}

void AnimatedTiers::playFromStart()
{
    // Taking a step's seconds from the largest double never brings it below zero, so this play
    // does not run out.
    startAnimation(std::numeric_limits<double>::max());
}

void AnimatedTiers::playForTime(double seconds)
{
    startAnimation(seconds);
}

void AnimatedTiers::showStatic()
{
    base->setVisible(true);
    selectAnimation("still");
    showFirstFrame();
}

void AnimatedTiers::showNothing()
{
    ClipMultiAnimation::showNothing();
    base->setVisible(false);
}

void AnimatedTiers::update(double seconds)
{
    ClipMultiAnimation::update(seconds);
    if (!playing)
        return;
    timeRemaining -= seconds;
    // Zero still counts as playing: with 2 seconds and steps of 0.5, the fourth step leaves 0 and
    // the fifth hides the banner. Hiding comes before the signal, so a listener may start a new
    // play without it being hidden again.
    if (timeRemaining < 0) {
        showNothing();
        animationComplete.dispatch();
    }
}

// The loop's restart keeps the time remaining of a timed play.
void AnimatedTiers::onAnimationComplete()
{
    if (loop) {
        // The base class's version is named because this class's own would reset timeRemaining and
        // turn a timed play into an endless one.
        ClipMultiAnimation::playFromStart();
        return;
    }
    ClipMultiAnimation::onAnimationComplete();
}

void AnimatedTiers::startAnimation(double seconds)
{
    base->setVisible(true);
    selectAnimation("animation");
    timeRemaining = seconds;
    ClipMultiAnimation::playFromStart();
}

} // namespace zorvath
