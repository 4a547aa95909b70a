#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

class VaridovuzeFace;

// The bowling machine's body: an armoured head on splayed legs with the ball outlet beneath its
// face. The child `varidovuze` holds the body and its `face`, placed as the layout places them;
// the game takes the face out before rendering the body and draws it on its own over the face
// hole. Registration point: the layout's machine position.
class Varidovuze : public platform::TimelineClip {
public:
    Varidovuze();

    [[nodiscard]] platform::DisplayObjectContainer& body() { return body_; }
    [[nodiscard]] VaridovuzeFace& face() { return face_; }

    // The ball outlet in the machine's own units.
    [[nodiscard]] static double outletX();
    [[nodiscard]] static double outletY();
    // The body without its face, in the body container's units with the face hole at the
    // layout's face position: also what the TV camera shows of the machine.
    static void drawBody(platform::Graphics& graphics);

private:
    platform::DisplayObjectContainer& body_;
    VaridovuzeFace& face_;
};

} // namespace zorvath::art
