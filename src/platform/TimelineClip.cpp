/*
 * Keeps a clip on one frame and has its child clips follow. Both gotoAndStop overloads and prepare
 * end in show, which clamps the frame, poses the clip and hands the frame on to its following
 * children. Each child wraps the number and runs show in turn, so a change travels down through
 * nested clips.
 */
#include "platform/TimelineClip.h"

#include "platform/Error.h"

#include <algorithm>

namespace platform {

TimelineClip::TimelineClip(int totalFrames, std::vector<FrameLabel> labels)
    : totalFrames_(std::max(1, totalFrames))
    , labels_(std::move(labels))
{ }

std::optional<std::string> TimelineClip::currentLabel() const
{
    const FrameLabel* best = nullptr;
    for (const FrameLabel& label : labels_) {
        // Labels may stand in any order: with labels on frames 1, 10 and 5, frame 7 takes the one
        // on 5. On equal frames the later entry wins.
        if (label.frame <= currentFrame_ && (best == nullptr || label.frame >= best->frame))
            best = &label;
    }
    if (best == nullptr)
        return std::nullopt;
    return best->name;
}

void TimelineClip::gotoAndStop(int frame)
{
    followsParent_ = false;
    show(frame);
}

void TimelineClip::gotoAndStop(const std::string& label)
{
    for (const FrameLabel& l : labels_) {
        if (l.name == label) {
            gotoAndStop(l.frame);
            return;
        }
    }
    throw Error("frame label \"" + label + "\" not found in the clip " + (name().empty() ? "" : "\"" + name() + "\""));
}

void TimelineClip::setTotalFrames(int totalFrames)
{
    totalFrames_ = std::max(1, totalFrames);
    currentFrame_ = std::min(currentFrame_, totalFrames_);
}

void TimelineClip::addLabel(std::string name, int frame)
{
    labels_.push_back(FrameLabel { std::move(name), frame });
}

void TimelineClip::prepare() const
{
    if (!posed_)
        const_cast<TimelineClip*>(this)->show(currentFrame_);
}

void TimelineClip::show(int frame)
{
    currentFrame_ = std::clamp(frame, 1, totalFrames_);
    // Set before posing, so a prepare reached from within poseFrame does not start show again.
    posed_ = true;
    poseFrame(currentFrame_);
    for (int i = 0; i < numChildren(); ++i) {
        if (auto* child = dynamic_cast<TimelineClip*>(getChildAt(i)); child != nullptr && child->followsParent_)
            child->follow(currentFrame_);
    }
}

void TimelineClip::follow(int parentFrame)
{
    // Shifted to count from 0 for the remainder: parent frame 7 puts a 3-frame child on 1, frame 6
    // on 3.
    show((parentFrame - 1) % totalFrames_ + 1);
}

} // namespace platform
