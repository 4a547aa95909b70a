/*
 * Implements a button whose looks are separate containers, one for each timeline frame, and two
 * builders that fill them. The constructor creates the labelled, empty faces; the builders then
 * fetch each face by label and draw into it, before naming, placing and adding the button. From
 * then on poseFrame decides which face is visible.
 */
#include "art/screens/StateButton.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

#include <stdexcept>

namespace zorvath::art {

StateButton::StateButton(const std::vector<std::string>& labels)
    : TimelineClip(static_cast<int>(labels.size()))
{
    setMouseChildren(false);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Frames count from 1 and faces_ from 0, so label i belongs to frame i + 1; face() and
        // poseFrame() rely on this offset.
        addLabel(labels[i], static_cast<int>(i) + 1);
        auto& face = make<platform::DisplayObjectContainer>();
        addChild(face);
        faces_.push_back(&face);
    }
}

platform::DisplayObjectContainer& StateButton::face(const std::string& label)
{
    for (const auto& frameLabel : currentLabels()) {
        if (frameLabel.name == label)
            return *faces_.at(static_cast<std::size_t>(frameLabel.frame - 1));
    }
    throw std::logic_error("no button face labelled " + label);
}

void StateButton::poseFrame(int frame)
{
    // Goes through all the faces, so showing one also hides the rest.
    for (std::size_t i = 0; i < faces_.size(); ++i)
        faces_[i]->setVisible(static_cast<int>(i) + 1 == frame);
}

StateButton& addPressButton(platform::DisplayObjectContainer& parent, const std::string& name,
    const std::string& caption, double x, double y, double width, double height, bool primary)
{
    auto& button = parent.make<StateButton>(std::vector<std::string> { "off", "on" });
    const double size = height * 0.46;
    for (const bool pressed : { false, true }) {
        auto& face = button.face(pressed ? "on" : "off");
        drawButtonFace(addShape(face).graphics(), width, height, primary, pressed);
        // The caption moves down by the same 2 units by which drawButtonFace sinks a pressed face.
        addText(face, caption, -width / 2, -size * 0.72 + (pressed ? 2 : 0), width, size * 1.6,
            TextStyle { size, primary ? screencolours::BUTTON_TEXT : palette::TEXT, true });
    }
    button.setName(name);
    button.setX(x);
    button.setY(y);
    parent.addChild(button);
    return button;
}

StateButton& addSoundButton(
    platform::DisplayObjectContainer& parent, const std::string& name, double x, double y, double width, double height)
{
    // The order sets the frame numbers: here "on" is frame 1, whereas in addPressButton "off" is.
    // Picking frames by label avoids mixing them up.
    auto& button = parent.make<StateButton>(std::vector<std::string> { "on", "off" });
    const double size = height * 0.42;
    for (const bool on : { true, false }) {
        auto& face = button.face(on ? "on" : "off");
        auto& shape = addShape(face);
        drawButtonFace(shape.graphics(), width, height, false, false);
        drawSpeaker(shape.graphics(), -width / 2 + height * 0.75, 0, height * 0.55, on);
        addText(face, on ? "SOUND ON" : "SOUND OFF", -width / 2 + height * 0.9, -size * 0.72, width - height * 1.1,
            size * 1.6, TextStyle { size, on ? palette::TEXT : palette::TEXT_DIM, true });
    }
    button.setName(name);
    button.setX(x);
    button.setY(y);
    parent.addChild(button);
    return button;
}

} // namespace zorvath::art
