/*
 * Lays out the offer over a dimmed stage: a life and two texts on the panel, then a button to
 * accept and one to refuse. The accept button carries its own text and a badge clip, which holds
 * both a play sign and a time field.
 */
#include "art/screens/RewardedVideoOverlay.h"

#include "art/Palette.h"
#include "art/screens/ScreenButton.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

RewardedVideoOverlay::RewardedVideoOverlay()
{
    auto& back = addShape(*this);
    drawStageDim(back.graphics(), screencolours::BACKDROP_ALPHA);
    drawPanel(back.graphics(), -200, -150, 400, 290);
    drawLife(back.graphics(), 0, -100, 26);
    drawGlow(back.graphics(), 0, -100, 60, palette::PANEL_EDGE, 0.3);
    addText(*this, "EXTRA LIFE?", -190, -62, 380, 40, TextStyle { 28, palette::ACCENT, true });
    addText(*this, "Watch a short video and carry on batting from where you were out.", -175, -22, 350, 46,
        TextStyle { 15, palette::TEXT, false, platform::TextAlign::center, 2 });

    // Created without a label, because its text is added separately and shifted right: it spans
    // -76 to 138, clear of the badge, which ends at -112 + 21 = -91.
    auto& accept = addButton(*this, "continuebtn", "", 0, 50, 300, 56, true);
    addText(accept, "WATCH VIDEO", -76, -18, 214, 36, TextStyle { 24, screencolours::BUTTON_TEXT, true });
    // The countdown takes the play sign's place once the offer nears its end.
    auto& video = accept.make<platform::TimelineClip>();
    video.setName("video");
    video.setX(-112);
    auto& badge = addShape(video);
    badge.graphics().fillCircle(0, 0, 21, palette::PANEL, 0.85);
    // A shape of its own, apart from the badge, so the sign can be hidden while the disc stays.
    auto& arrow = addShape(video);
    arrow.setName("arrow");
    drawPlaySign(arrow.graphics(), 2, 0, 14, palette::ACCENT);
    // Whole seconds, one or two digits, inside the badge.
    auto& time = addText(video, "", -19, -14, 38, 28, TextStyle { 19, palette::ACCENT, true });
    // Starts out empty, so the play sign has the badge to itself at first.
    time.setName("time");
    accept.addChild(video);

    addButton(*this, "nobtn", "NO THANKS", 0, 112, 170, 40, false);
}

} // namespace zorvath::art
