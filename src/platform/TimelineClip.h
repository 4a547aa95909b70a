#pragma once

#include "platform/DisplayObjectContainer.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FrameLabel {
    std::string name;
    int frame { 1 }; // counted from 1
};

// Art with numbered frames (from 1) and frame labels. A clip stands still on the frame it was
// sent to; nothing advances it but code.
//
// Authoring a piece of art: derive from TimelineClip, pass the frame count and labels to the
// constructor, build the named children once in the derived constructor (members, or `make`,
// then `addChild` and `setName`), and override `poseFrame` to place, show and tint them for a
// frame. The children stay the same objects on every frame, so code may hold them, tint them,
// set their text or move their frame. `poseFrame` runs before the clip is first measured or
// drawn and after every change of frame.
//
// A child clip follows its parent: on every change of the parent's frame it goes to the same
// frame number, wrapped to its own length, until code sends it to a frame itself.
class TimelineClip : public DisplayObjectContainer {
public:
    explicit TimelineClip(int totalFrames = 1, std::vector<FrameLabel> labels = {});

    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    // The label of the current frame or of the nearest labelled frame before it.
    [[nodiscard]] std::optional<std::string> currentLabel() const;
    [[nodiscard]] const std::vector<FrameLabel>& currentLabels() const { return labels_; }

    // Frames beyond the ends are clamped to them. An unknown label is an Error.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    // Whether the clip follows its parent's frame (see above).
    [[nodiscard]] bool followsParent() const { return followsParent_; }
    void setFollowsParent(bool follows) { followsParent_ = follows; }

protected:
    // Places the children for `frame` (1..totalFrames).
    virtual void poseFrame(int /*frame*/) { }
    void setTotalFrames(int totalFrames);
    void addLabel(std::string name, int frame);

    void prepare() const override;

private:
    void show(int frame);
    void follow(int parentFrame);

    int totalFrames_;
    std::vector<FrameLabel> labels_;
    int currentFrame_ { 1 };
    bool posed_ { false };
    bool followsParent_ { true };
};

} // namespace platform
