/*
 * Builds the score panel once, the background first and the text over it. The captions are never
 * touched again, while the two readouts are kept as pointers for level() and score(). Both
 * accessors dereference those pointers, so the constructor has to set them.
 */
#include "art/scene/hud/HudLeftScore.h"

#include "art/Palette.h"
#include "art/scene/SceneText.h"

namespace zorvath::art {

HudLeftScore::HudLeftScore()
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    // At x = 52. The score, 114 wide and right-aligned at 169, reaches back to 55 and so clears
    // it.
    constexpr double divider = LEFT + 48;
    auto& g = background_.graphics();
    g.fillAndStroke(Path().roundRect(LEFT, TOP, WIDTH, HEIGHT, 7),
        Paint::linear(
            0, TOP, 0, TOP + HEIGHT, { GradientStop { 0, 0x1A2740, 0.92 }, GradientStop { 1, palette::PANEL, 0.86 } }),
        Stroke::solid(1.6, palette::PANEL_EDGE));
    // A gloss band across the top and a divider between the two readouts.
    g.fill(Path().roundRect(LEFT + 3, TOP + 2, WIDTH - 6, HEIGHT * 0.4, 5), Paint::solid(0xFFFFFF, 0.08));
    g.line(divider, TOP + 6, divider, TOP + HEIGHT - 6, Stroke::solid(1, palette::PANEL_EDGE, 0.6));
    // The gloss and divider belong to this shape and are tinted with it; the text fields are
    // separate children.
    background_.setName("background");
    addChild(background_);

    addText(*this, "LEVEL", { 7, palette::TEXT_DIM, true }, (LEFT + divider) / 2, TOP + 8, 44);
    addText(*this, "SCORE", { 7, palette::TEXT_DIM, true, platform::TextAlign::left }, divider + 4, TOP + 8, 60);
    level_ = &addText(*this, "1.0", { 14, palette::TEXT, true }, (LEFT + divider) / 2, TOP + 23, 44);
    level_->setName("level");
    // Room for the longest score, "4,294,967,295", right-aligned against the panel's edge.
    score_ = &addText(
        *this, "0", { 13, palette::TEXT, true, platform::TextAlign::right }, LEFT + WIDTH - 3, TOP + 23, 114);
    score_->setName("score");
}

} // namespace zorvath::art
