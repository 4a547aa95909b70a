/*
 * Renders one catalogue symbol to a PNG: a still in one large cell, a timeline as a captioned grid
 * of chosen frames. write goes over those frames twice, first to measure their joint bounds and
 * then to draw them at one common scale and origin. Both passes move the same clip with
 * gotoAndStop, so each must set the frame before it reads or draws the symbol. For shots, the
 * directions of the hits are prepared once and laid over every cell.
 */
#include "ContactSheet.h"

#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"
#include "art/scene/batsman/BatsmanClip.h"
#include "config/Strokes.h"
#include "config/Timelines.h"
#include "platform/BitmapData.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zorvath::contactsheet {

namespace {

// Stills get one large cell, timelines a grid of small ones.
constexpr int CELL_WIDTH = 300;
constexpr int CELL_HEIGHT = 220;
constexpr int STILL_WIDTH = 960;
constexpr int STILL_HEIGHT = 460;
// The strip under each cell; a grid row is therefore 220 + 20 pixels high.
constexpr int CAPTION_HEIGHT = 20;
constexpr int TITLE_HEIGHT = 28;
constexpr int COLUMNS = 5;
// Kept free on each side when the scale is chosen: a 300 pixel cell leaves 284 for the symbol.
constexpr int PAD = 8;

// Takes colour without alpha, as 0xRRGGBB, unlike the fills here, which take 0xAARRGGBB.
void drawText(platform::BitmapData& target, const std::string& text, double x, double y, double size,
    std::uint32_t colour, bool bold = false)
{
    platform::TextField field;
    platform::TextFormat format;
    format.size = size;
    format.color = colour;
    format.bold = bold;
    field.setDefaultTextFormat(format);
    field.setAutoSize(platform::TextAutoSize::left);
    field.setText(text);
    target.draw(field, platform::Matrix::translation(x, y), platform::RenderQuality::high);
}

// Squares at the right and bottom are cut to fit: a width of 296 ends in a column 6 pixels wide.
// Without that they would spill over the border between cells.
void drawChecker(platform::BitmapData& target, int left, int top, int width, int height)
{
    constexpr int square = 10;
    for (int y = 0; y < height; y += square) {
        for (int x = 0; x < width; x += square) {
            const bool dark = ((x / square) + (y / square)) % 2 == 0;
            target.fillRect(platform::Rect { static_cast<double>(left + x), static_cast<double>(top + y),
                                static_cast<double>(std::min(square, width - x)),
                                static_cast<double>(std::min(square, height - y)) },
                dark ? 0xFF2A2A30 : 0xFF3A3A42);
        }
    }
}

// Works in sheet pixels, with no scaling, so the cross has the same size at any scale.
void drawCross(platform::BitmapData& target, double x, double y)
{
    platform::Shape cross;
    const auto stroke = platform::Stroke::solid(1, 0x00FFFF, 0.9);
    cross.graphics().line(x - 6, y, x + 6, y, stroke).line(x, y - 6, x, y + 6, stroke);
    target.draw(cross, platform::Matrix {}, platform::RenderQuality::high);
}

// For a shot animation: the way each of its hits flies off the bat, from its result paths' first
// frame to the point 40 units on, drawn in the batsman's own space; empty for any other symbol.
void drawResultDirections(platform::Shape& arrows, const std::string& name)
{
    auto& g = arrows.graphics();
    for (const int runs : { 2, 3, 4, 6 }) {
        for (const std::string_view path : Strokes::shotResults(name, runs)) {
            // Each result name must have a timeline with at least one frame, because the lookup is
            // dereferenced and frame 0 is read.
            const BallPath frames = *Timelines::find(path);
            // Path coordinates are relative to PATH_ORIGIN: adding it gives the scene position,
            // and subtracting the batsman's place gives his own space.
            const double x0 = art::PATH_ORIGIN.x + frames[0].ballX - art::layout::BATSMAN.x;
            const double y0 = art::PATH_ORIGIN.y + frames[0].ballY - art::layout::BATSMAN.y;
            for (const BallFrame& frame : frames) {
                const double dx = frame.ballX - frames[0].ballX;
                const double dy = frame.ballY - frames[0].ballY;
                // The first frame at least 40 units away sets the direction, and the line is cut
                // to exactly 40: an offset of (30, -40) is 50 long and is drawn as (24, -32).
                if (std::hypot(dx, dy) >= 40) {
                    g.line(x0, y0, x0 + dx * 40 / std::hypot(dx, dy), y0 + dy * 40 / std::hypot(dx, dy),
                        platform::Stroke::solid(1.5, 0x00E5FF, 0.9));
                    // Later frames would show where the ball ends up, not how it leaves the bat.
                    break;
                }
            }
            // Drawn even when the path never gets 40 units away and so has no line.
            g.fillCircle(x0, y0, 2.5, 0x00FF66);
        }
    }
}

// Empty text fields show their own name, so the sheet shows where code's texts will stand.
void nameEmptyTextFields(platform::DisplayObject& object)
{
    if (auto* field = dynamic_cast<platform::TextField*>(&object)) {
        if (field->text().empty())
            field->setText(field->name().empty() ? "text" : field->name());
        return;
    }
    // Containers are searched to any depth, so nested fields are named too.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            nameEmptyTextFields(*container->getChildAt(i));
    }
}

// Several labels on one frame are all added. A null clip means the symbol has no timeline.
std::string frameCaption(const platform::TimelineClip* clip, int frame)
{
    if (clip == nullptr)
        return "still";
    std::string caption = "frame " + std::to_string(frame);
    for (const platform::FrameLabel& label : clip->currentLabels()) {
        if (label.frame == frame)
            caption += " \"" + label.name + "\"";
    }
    return caption;
}

} // namespace

// Frames count from 1. The set sorts them and drops duplicates: 61 frames with a label at 20 give
// 1, 16, 20, 31, 46, 61. totalFrames must be at least 1 for the clamp to be valid.
std::vector<int> ContactSheet::framesToShow(int totalFrames, const std::vector<int>& labelFrames)
{
    std::set<int> frames { 1, totalFrames };
    for (int frame : labelFrames)
        frames.insert(std::clamp(frame, 1, totalFrames));
    // Quarter points, multiplied before the integer division so that short clips still spread: 3
    // frames give 1, 2, 2.
    for (int i = 1; i < 4; ++i)
        frames.insert(1 + (totalFrames - 1) * i / 4);
    return { frames.begin(), frames.end() };
}

std::filesystem::path ContactSheet::write(const std::string& name, const std::filesystem::path& directory) const
{
    const auto symbol = catalogue_.create(name);
    nameEmptyTextFields(*symbol);
    // Null for a symbol without a timeline; the steps below then skip the frame changes.
    auto* clip = dynamic_cast<platform::TimelineClip*>(symbol.get());
    std::vector<int> frames { 1 };
    std::string title = name;
    if (clip != nullptr) {
        std::vector<int> labelFrames;
        std::string labels;
        for (const platform::FrameLabel& label : clip->currentLabels()) {
            labelFrames.push_back(label.frame);
            labels += " \"" + label.name + "\"@" + std::to_string(label.frame);
        }
        // A shot's sheet also shows the bat meeting the ball.
        if (!Strokes::shotResults(name, 6).empty())
            labelFrames.push_back(art::BatsmanClip::CONTACT_FRAME);
        frames = framesToShow(clip->totalFrames(), labelFrames);
        title += "   " + std::to_string(clip->totalFrames()) + " frames" + (labels.empty() ? "" : ":" + labels);
    }

    // A shot's sheet shows where its hits go, over every frame.
    platform::Shape hits;
    drawResultDirections(hits, name);

    // A timeline with a single frame also gets the large cell, but its caption reads frame 1
    // because frameCaption looks at the clip, not at the count.
    const bool still = frames.size() == 1;
    const int cellWidth = still ? STILL_WIDTH : CELL_WIDTH;
    const int cellHeight = still ? STILL_HEIGHT : CELL_HEIGHT;

    // One scale for every frame, so the frames compare.
    platform::Rect all;
    for (int frame : frames) {
        if (clip != nullptr)
            clip->gotoAndStop(frame);
        all = all.united(symbol->getBounds());
    }
    // Brings the symbol's origin into the bounds, so that the cross falls inside the cell even
    // when the artwork lies well away from it.
    all = all.united(platform::Rect { 0, 0, 0.01, 0.01 });
    // The tighter direction decides: 1000 by 300 units in a small cell allow 0.284 and 0.68, so
    // 0.284 is used. The floor of 1 avoids dividing by zero for an empty symbol.
    const double fit = std::min(
        (cellWidth - 2.0 * PAD) / std::max(all.width, 1.0), (cellHeight - 2.0 * PAD) / std::max(all.height, 1.0));
    // scale_ is an upper limit; a large symbol is shrunk below it, a small one is not enlarged to
    // fill the cell.
    const double scale = std::min(scale_, fit);

    const int count = static_cast<int>(frames.size());
    const int columns = std::min(count, COLUMNS);
    // Rounds up: 6 frames need 2 rows.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    platform::BitmapData sheet(
        std::max(columns * cellWidth, 600), TITLE_HEIGHT + rows * (cellHeight + CAPTION_HEIGHT), 0xFF18181C);
    drawText(sheet, title + "   (scale " + std::to_string(scale).substr(0, 5) + ")", 6, 4, 14, 0xFFFFFF, true);

    for (int i = 0; i < count; ++i) {
        // Fills row by row: the sixth frame (i = 5) starts at left 0, top 28 + 240 = 268.
        const int left = (i % COLUMNS) * cellWidth;
        const int top = TITLE_HEIGHT + (i / COLUMNS) * (cellHeight + CAPTION_HEIGHT);
        drawChecker(sheet, left + 2, top + 2, cellWidth - 4, cellHeight - 4);
        if (clip != nullptr)
            clip->gotoAndStop(frames[static_cast<std::size_t>(i)]);
        // Where the symbol's own zero point lands when the joint bounds are centred. With x = -50,
        // width 100 and scale 2 in a 300 pixel cell that is left + 50 + 100. Each cell uses the
        // same offset, so movement between frames stays visible.
        const double originX = left + (cellWidth - all.width * scale) / 2 - all.x * scale;
        const double originY = top + (cellHeight - all.height * scale) / 2 - all.y * scale;
        sheet.draw(*symbol, platform::Matrix { scale, 0, 0, scale, originX, originY }, platform::RenderQuality::high);
        // Uses the symbol's matrix because the lines are in its space, and comes second so that
        // they lie on top.
        sheet.draw(hits, platform::Matrix { scale, 0, 0, scale, originX, originY }, platform::RenderQuality::high);
        drawCross(sheet, originX, originY);
        drawText(
            sheet, frameCaption(clip, frames[static_cast<std::size_t>(i)]), left + 6, top + cellHeight, 12, 0xC8D0E0);
    }
    // An existing directory is fine; a failure to create one throws before the PNG is written.
    std::filesystem::create_directories(directory);
    const auto path = directory / (name + ".png");
    sheet.writePng(path.string());
    return path;
}

} // namespace zorvath::contactsheet
