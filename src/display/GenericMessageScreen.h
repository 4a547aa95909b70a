#pragma once

#include "art/screens/GenericMessage.h"
#include "platform/Event.h"
#include "platform/Signal.h"

#include <string>

namespace zorvath {

// A message box with one text and a close button. It neither hides nor removes itself: its
// owner takes it off the display on `close`.
class GenericMessageScreen : public art::GenericMessage {
public:
    // Centred: at the stage centre; otherwise at the origin of the container it goes into.
    explicit GenericMessageScreen(bool centred = true);

    void setText(const std::string& text);
    void hidePanel();

    // Every click of the close button.
    platform::Signal<> close;

private:
    void onCancel(platform::Event& event);
};

} // namespace zorvath
