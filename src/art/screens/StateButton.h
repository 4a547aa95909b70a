#pragma once

#include "platform/TimelineClip.h"

#include <string>
#include <vector>

namespace zorvath::art {

// A button with one labelled frame per look ("on" and "off"); code picks the frame. Each look is
// a face of its own, shown only on its frame.
class StateButton : public platform::TimelineClip {
public:
    explicit StateButton(const std::vector<std::string>& labels);

    // The face shown on the frame with this label; an unknown label is a programming error.
    [[nodiscard]] platform::DisplayObjectContainer& face(const std::string& label);

protected:
    void poseFrame(int frame) override;

private:
    std::vector<platform::DisplayObjectContainer*> faces_;
};

// A press button centred on (x, y): "off" at rest, "on" while held down.
StateButton& addPressButton(platform::DisplayObjectContainer& parent, const std::string& name,
    const std::string& caption, double x, double y, double width, double height, bool primary);
// A sound switch centred on (x, y): "on" and "off" show the speaker playing or muted.
StateButton& addSoundButton(
    platform::DisplayObjectContainer& parent, const std::string& name, double x, double y, double width, double height);

} // namespace zorvath::art
