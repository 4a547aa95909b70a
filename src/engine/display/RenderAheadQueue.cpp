#include "engine/display/RenderAheadQueue.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/ClipConverter.h"
#include "engine/display/FramePacking.h"
#include "platform/Cores.h"
#include "platform/DisplayObject.h"
#include "platform/Error.h"
#include "platform/TimelineClip.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// A piece can cost more or less than its first few frames foretold: estimates are scaled by how
// far they were out for the pieces done (within these bounds), and until one is done by this.
constexpr double WORK_MARGIN = 1.25;
constexpr double MIN_MARGIN = 0.5;
constexpr double MAX_MARGIN = 2;
// A still image, rendered whole, starts only within this share of a frame's pace.
constexpr double STILL_START_SHARE = 1.0 / 3;
// Frames of each piece rendered before any piece is rendered whole: its first, its middle one and
// one between.
constexpr int SAMPLE_FRAMES = 3;
// With render threads, a clip is split into parts of at least this many frames, one for each
// thread and one for the build's, which renders parts while it waits.
constexpr int MIN_PART_FRAMES = 4;
// A part runs to its end: the build's thread begins one only within this share of the budget.
constexpr double HELP_START_SHARE = 0.5;

} // namespace

// Art being rendered ahead: a clip, or a still image when it has no converter. The art lives
// until its frames are taken.
struct RenderAheadQueue::Piece {
    std::string key;
    std::unique_ptr<platform::DisplayObject> art;
    std::unique_ptr<ClipConverter> converter;
    // Renders a still image's art whole; any thread may call it.
    std::function<BitmapFrames(const platform::DisplayObject&)> renderStill;
    int totalFrames { 1 };
    // A clip's frames are packed as they are rendered, a still image's once it is.
    std::optional<BitmapFrames> frames;
    // The step that takes the frames.
    std::size_t takenAt { 0 };
    std::chrono::duration<double> renderTime { 0 };
    std::chrono::duration<double> firstFrameTime { 0 };
    int framesRendered { 0 };
    // What the whole piece was expected to take once its first frames were rendered.
    std::chrono::duration<double> sampledEstimate { 0 };
    // With render threads a clip's frames are split into parts, each rendered from a copy of
    // the art of its own: the first part is `art` and `converter`, the others these.
    struct Part {
        std::unique_ptr<platform::DisplayObject> art;
        std::unique_ptr<ClipConverter> converter;
    };
    std::vector<Part> otherParts;
    // Text is laid out with each thread's own fonts: art holding it is freed only once the
    // render threads are stopped.
    bool withText { false };
    // Under `workMutex`: the parts begun and those rendered, whether the piece is packed, and
    // the first error of any part.
    int partsClaimed { 0 };
    int partsDone { 0 };
    bool done { false };
    std::exception_ptr error;

    [[nodiscard]] bool rendered() const { return frames.has_value() || (converter && converter->done()); }
    [[nodiscard]] bool finished() const { return frames.has_value() && frames->packed; }
    [[nodiscard]] int framesLeft() const
    {
        if (frames)
            return 0;
        return converter ? converter->framesLeft() : 1;
    }
    [[nodiscard]] int partCount() const { return 1 + static_cast<int>(otherParts.size()); }
};

int RenderAheadQueue::defaultRenderThreads()
{
    return std::clamp(platform::availableCores() - 1, 0, MAX_RENDER_THREADS);
}

RenderAheadQueue::RenderAheadQueue(FramePacking& framePacking, int renderThreads)
    : packing(framePacking)
    , renderThreadCount(std::max(0, renderThreads))
{ }

RenderAheadQueue::~RenderAheadQueue()
{
    stopRenderThreads();
    laidOutOnRenderThreads.clear();
}

void RenderAheadQueue::queueClip(const std::string& key,
    const std::function<std::unique_ptr<platform::DisplayObject>()>& make, double frameRate, double scaleX,
    double scaleY, FramePacking::Form form)
{
    auto piece = std::make_unique<Piece>();
    piece->key = key;
    auto clipOf = [&key](platform::DisplayObject& art) -> platform::TimelineClip& {
        auto* clip = dynamic_cast<platform::TimelineClip*>(&art);
        if (clip == nullptr)
            throw platform::Error("the art symbol for " + key + " is not a timeline");
        return *clip;
    };
    piece->art = make();
    platform::TimelineClip& clip = clipOf(*piece->art);
    piece->totalFrames = clip.totalFrames();
    piece->withText = holdsText(clip);
    const int parts
        = renderThreadCount > 0 ? std::clamp(piece->totalFrames / MIN_PART_FRAMES, 1, renderThreadCount + 1) : 1;
    piece->converter = std::make_unique<ClipConverter>(clip, clip, frameRate, scaleX, scaleY, 0, parts, &packing, form);
    for (int part = 1; part < parts; ++part) {
        auto copy = make();
        platform::TimelineClip& copyClip = clipOf(*copy);
        auto converter = std::make_unique<ClipConverter>(
            copyClip, copyClip, frameRate, scaleX, scaleY, part, parts, &packing, form);
        piece->otherParts.push_back({ std::move(copy), std::move(converter) });
    }
    pieces.push_back(std::move(piece));
}

void RenderAheadQueue::queueStill(const std::string& key, std::unique_ptr<platform::DisplayObject> art,
    std::function<BitmapFrames(const platform::DisplayObject&)> render)
{
    auto piece = std::make_unique<Piece>();
    piece->key = key;
    piece->renderStill = std::move(render);
    piece->withText = holdsText(*art);
    piece->art = std::move(art);
    pieces.push_back(std::move(piece));
}

void RenderAheadQueue::schedule(const std::vector<std::vector<std::string>>& takes)
{
    for (std::size_t step = 0; step < takes.size(); ++step) {
        for (const std::string& key : takes[step]) {
            const auto found
                = std::find_if(pieces.begin(), pieces.end(), [&](const auto& piece) { return piece->key == key; });
            if (found == pieces.end())
                throw platform::Error("nothing is queued for rendering as " + key);
            (*found)->takenAt = step;
        }
    }
    std::stable_sort(
        pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a->takenAt < b->takenAt; });
}

void RenderAheadQueue::beginStep(std::size_t step, std::chrono::steady_clock::time_point start)
{
    currentStep = step;
    frameStart = start;
}

void RenderAheadQueue::renderAhead()
{
    if (renderThreadCount == 0) {
        renderPaced();
        return;
    }
    if (!renderThreadsStarted)
        startRenderThreads();
    helpRender();
}

void RenderAheadQueue::finish(Piece& piece)
{
    if (!piece.frames)
        piece.frames = piece.converter->take();
    // A clip's frames are packed as they are rendered; a still image is packed here, at once.
    if (!piece.frames->packed) {
        const auto start = std::chrono::steady_clock::now();
        packing.pack(*piece.frames);
        packTime += std::chrono::steady_clock::now() - start;
        ++stillsPacked;
    }
    if (piece.sampledEstimate.count() > 0) {
        estimatedDone += piece.sampledEstimate;
        tookDone += piece.renderTime;
    }
    piece.converter.reset();
    piece.art.reset();
}

BitmapFrames RenderAheadQueue::take(const std::string& key)
{
    // Only this thread changes the list, so it finds and holds its place unlocked.
    const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& piece) { return piece->key == key; });
    if (found == pieces.end() || (*found)->takenAt != currentStep)
        throw platform::Error("no step was given " + key + " to take");
    Piece& piece = **found;
    if (renderThreadCount > 0)
        awaitRendered(piece);
    else if (!piece.finished())
        finish(piece);
    BitmapFrames result = std::move(*piece.frames);
    // The art goes on this thread, where it was made.
    std::unique_ptr<Piece> taken;
    {
        const std::lock_guard lock(workMutex);
        taken = std::move(*found);
        pieces.erase(found);
    }
    if (taken->withText && !renderThreads.empty())
        laidOutOnRenderThreads.push_back(std::move(taken));
    return result;
}

RenderAheadQueue::Piece* RenderAheadQueue::nextToBegin() const
{
    const auto next = std::find_if(
        pieces.begin(), pieces.end(), [](const auto& piece) { return piece->partsClaimed < piece->partCount(); });
    return next != pieces.end() ? next->get() : nullptr;
}

void RenderAheadQueue::renderNextPart(std::unique_lock<std::mutex>& lock, Piece& piece)
{
    const int part = piece.partsClaimed++;
    lock.unlock();
    renderPart(piece, part);
    lock.lock();
}

void RenderAheadQueue::awaitRendered(Piece& piece)
{
    std::unique_lock lock(workMutex);
    while (!piece.done) {
        // A part of this piece not begun, else, early in the frame, the next of any piece.
        Piece* next = piece.partsClaimed < piece.partCount() ? &piece : mayHelp() ? nextToBegin() : nullptr;
        if (next != nullptr)
            renderNextPart(lock, *next);
        else
            pieceDone.wait(lock);
    }
    if (piece.error)
        std::rethrow_exception(piece.error);
}

bool RenderAheadQueue::mayHelp() const
{
    return std::chrono::steady_clock::now() - frameStart < FRAME_BUDGET * HELP_START_SHARE;
}

void RenderAheadQueue::helpRender()
{
    std::unique_lock lock(workMutex);
    while (mayHelp()) {
        Piece* piece = nextToBegin();
        if (piece == nullptr)
            return;
        renderNextPart(lock, *piece);
    }
}

void RenderAheadQueue::renderThreadLoop()
{
    std::unique_lock lock(workMutex);
    for (;;) {
        Piece* piece = nextToBegin();
        if (stopping || piece == nullptr)
            return;
        renderNextPart(lock, *piece);
    }
}

void RenderAheadQueue::renderPart(Piece& piece, int part)
{
    auto failed = [&] {
        const std::lock_guard lock(workMutex);
        if (!piece.error)
            piece.error = std::current_exception();
    };
    try {
        if (!piece.converter) {
            piece.frames = piece.renderStill(*piece.art);
        } else {
            ClipConverter& converter
                = part == 0 ? *piece.converter : *piece.otherParts[static_cast<std::size_t>(part - 1)].converter;
            while (!converter.done()) {
                if (stopping)
                    return;
                converter.convertNext();
            }
        }
    } catch (...) {
        failed();
    }
    bool last = false;
    bool anyFailed = false;
    {
        const std::lock_guard lock(workMutex);
        last = ++piece.partsDone == piece.partCount();
        anyFailed = piece.error != nullptr;
    }
    if (last) {
        try {
            if (!anyFailed && piece.converter) {
                for (Piece::Part& other : piece.otherParts)
                    piece.converter->adopt(*other.converter);
                piece.frames = piece.converter->take();
            }
            if (!anyFailed)
                packing.pack(*piece.frames);
        } catch (...) {
            failed();
        }
        const std::lock_guard lock(workMutex);
        piece.done = true;
    }
    pieceDone.notify_all();
}

void RenderAheadQueue::startRenderThreads()
{
    // Without the threads a system refuses, the build's thread renders what they would have:
    // they are asked for once.
    renderThreadsStarted = true;
    try {
        for (int i = 0; i < renderThreadCount; ++i)
            renderThreads.emplace_back([this] { renderThreadLoop(); });
    } catch (const std::system_error&) { }
}

void RenderAheadQueue::stopRenderThreads()
{
    stopping = true;
    for (std::thread& thread : renderThreads)
        thread.join();
    renderThreads.clear();
}

void RenderAheadQueue::renderPaced()
{
    const auto start = frameStart;
    const std::size_t nextStep = currentStep + 1;
    // What the next step takes is ready by the end of this frame, whatever that takes.
    for (const auto& piece : pieces) {
        if (piece->takenAt != nextStep)
            break;
        while (!piece->rendered())
            convertOne(*piece);
        if (!piece->finished())
            finish(*piece);
    }
    // Renders the next frame of the piece when that fits in the pace; false when it does not. A
    // still image is rendered whole, at a cost not known before: only early in a frame.
    auto renderNext = [&](Piece& piece) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const auto framePace = pace(spent);
        if (spent + nextFrameTime(piece) > framePace)
            return false;
        if (!piece.converter && spent > framePace * STILL_START_SHARE)
            return false;
        convertOne(piece);
        return true;
    };
    // A few frames of every piece, spread over it: the rest is paced by what each costs.
    for (const auto& piece : pieces) {
        while (piece->framesRendered < SAMPLE_FRAMES && !piece->rendered() && renderNext(*piece)) { }
    }
    // Then in the order the steps take them; a piece too long for what is left of the frame
    // waits for a frame with more room.
    for (const auto& piece : pieces) {
        while (!piece->rendered() && renderNext(*piece)) { }
        if (piece->rendered() && !piece->finished())
            finish(*piece);
    }
}

void RenderAheadQueue::convertOne(Piece& piece)
{
    const auto start = std::chrono::steady_clock::now();
    if (piece.converter)
        piece.converter->convertNext();
    else
        piece.frames = piece.renderStill(*piece.art);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    renderTime += took;
    ++framesRendered;
    longestFrame = std::max(longestFrame, took);
    if (piece.framesRendered == 0)
        piece.firstFrameTime = took;
    piece.renderTime += took;
    ++piece.framesRendered;
    if (piece.framesRendered == SAMPLE_FRAMES && piece.totalFrames > SAMPLE_FRAMES)
        piece.sampledEstimate = piece.firstFrameTime + nextFrameTime(piece) * (piece.totalFrames - 1);
}

std::chrono::duration<double> RenderAheadQueue::nextFrameTime(const Piece& piece) const
{
    // The first frame of a piece also pays for what its art sets up once: the later ones judge it.
    if (piece.framesRendered > 1)
        return (piece.renderTime - piece.firstFrameTime) / (piece.framesRendered - 1);
    if (piece.framesRendered > 0)
        return piece.renderTime;
    // A clip's frame is judged by every frame so far; a still image, whole, by the longest.
    if (piece.converter && framesRendered > 0)
        return renderTime / framesRendered;
    return longestFrame;
}

std::chrono::duration<double> RenderAheadQueue::timeLeft(const Piece& piece) const
{
    if (piece.finished())
        return {};
    // A still image is packed once rendered; a clip's packing is part of each frame's rendering.
    if (piece.converter)
        return nextFrameTime(piece) * piece.framesLeft();
    const auto packingTime = stillsPacked > 0 ? packTime / stillsPacked : packTime;
    return nextFrameTime(piece) * piece.framesLeft() + packingTime;
}

std::chrono::duration<double> RenderAheadQueue::pace(std::chrono::duration<double> spent) const
{
    // Art taken at a step is ready by the end of the frame before, so that step only adopts it,
    // when this frame and those up to it each take the longest of these.
    std::chrono::duration<double> longest = FRAME_BUDGET;
    std::chrono::duration<double> needed { 0 };
    // How far the estimates made after sampling were out for the pieces done.
    const double margin = estimatedDone.count() > 0
        ? std::clamp(tookDone.count() / estimatedDone.count(), MIN_MARGIN, MAX_MARGIN)
        : WORK_MARGIN;
    for (const auto& piece : pieces) {
        needed += timeLeft(*piece) * margin;
        const auto frames = static_cast<double>(piece->takenAt - currentStep);
        longest = std::max(longest, (needed + spent) / frames);
    }
    return longest;
}

} // namespace engine
