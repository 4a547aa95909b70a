/*
 * Counts frames between refreshes and turns the count into a rate using the time that really
 * passed. Being added to the stage places the box, starts the per-frame listening and watches the
 * parent for new children; being removed undoes both subscriptions. The destructor also lets go of
 * the parent, which would otherwise keep a listener to a destroyed object.
 */
#include "engine/debug/Stats.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Stage.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

// The shortest decimal text that reads back as the same number: 50, 45.5, 45.123.
std::string shortest(double value)
{
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room. No terminating zero is written, hence the end pointer below.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

Stats::Stats(const platform::Clock& clockSource, std::function<std::uint64_t()> memory, Area placement,
    std::uint32_t textColour, std::uint32_t backgroundColour)
    : clock(clockSource)
    , memoryInUse(std::move(memory))
    , area(placement)
{
    max = 0;
    setWidth(75 * area.scale);
    setHeight(30 * area.scale);

    platform::TextFormat format;
    format.color = textColour;
    format.font = "_sans";
    format.size = 9 * area.scale;
    format.leading = -1;
    setDefaultTextFormat(format);

    setBackgroundColor(backgroundColour);
    setBackground(true);

    setMultiline(true);
    setSelectable(false);
    setMouseEnabled(false);
    setAutoSize(platform::TextAutoSize::left);

    addEventListener(platform::EventType::addedToStage, this, &Stats::onAddedToStage);
    addEventListener(platform::EventType::removedFromStage, this, &Stats::onRemovedFromStage);

    // Never shown: it only gives the box the size it is placed by.
    setText("FPS: 0 / 0\nMEMORY: 00.000\nMAX MEM: 00.000");
}

Stats::~Stats()
{
    stopListeningToParent();
}

void Stats::onAddedToStage(platform::Event&)
{
    // In an area 800 wide at scale 2, a box 150 wide goes to 800 - (150 + 20) = 630. The size is
    // read before the text is emptied, which would shrink the box.
    setX(area.width - (width() + 10 * area.scale));
    setY(area.height - (height() + 10 * area.scale));
    enterFrame().add(this, &Stats::onEnterFrame);
    setText("");
    next = static_cast<std::uint32_t>(clock.getTimer()) + 1000;
    watchedParent = parent();
    if (watchedParent)
        watchedParent->addEventListener(platform::EventType::added, this, &Stats::onChildAdded);
}

void Stats::onRemovedFromStage(platform::Event&)
{
    enterFrame().remove(this, &Stats::onEnterFrame);
    stopListeningToParent();
}

void Stats::stopListeningToParent()
{
    // A parent destroyed first has already let go of this object, and its listeners with it.
    if (watchedParent && parent() == watchedParent)
        watchedParent->removeEventListener(platform::EventType::added, this, &Stats::onChildAdded);
    watchedParent = nullptr;
}

void Stats::onChildAdded(platform::Event&)
{
    if (!watchedParent)
        return;
    const int last = watchedParent->numChildren() - 1;
    // Moves the box only when something now lies above it.
    if (watchedParent->getChildIndex(*this) != last)
        watchedParent->setChildIndex(*this, last);
}

void Stats::onEnterFrame()
{
    timer = static_cast<std::uint32_t>(clock.getTimer());
    if (timer > next)
        refresh();
    // Counted after the refresh, so the frame that triggers one belongs to the next interval.
    ++fps;
}

void Stats::refresh()
{
    // Rounds to three decimals: 47316992 bytes give 45.125.
    mem = std::floor(static_cast<double>(memoryInUse()) * FACTOR * 1000 + 0.5) / 1000;
    if (max < mem)
        max = mem;
    // The last refresh was at next - 1000, so this is the time since then. With next at 5000 and
    // timer at 5016 it is 1016 ms, and 61 frames show as 60.
    const double elapsed = 1000.0 + static_cast<double>(timer) - static_cast<double>(next);
    const double measured = std::floor(1000.0 * fps / elapsed + 0.5);
    const double stageRate = stage() ? stage()->frameRate() : 0;
    setText("FPS: " + shortest(measured) + " / " + shortest(stageRate) + "\nMEMORY: " + shortest(mem)
        + "\nMAX MEM: " + shortest(max));
    next = timer + 1000;
    fps = 0;
}

} // namespace engine
