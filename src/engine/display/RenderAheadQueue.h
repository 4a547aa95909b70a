#pragma once

#include "engine/display/BitmapFrames.h"
#include "engine/display/FramePacking.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace engine {

// Renders art ahead for a build that runs one step a frame and takes pre-rendered art at its
// steps. Art is queued under a key, each key is given the step that takes it, and that step takes
// it by its key, rendered then where it is not done yet. Between steps the art is rendered ahead:
// - with render threads, on those, in the order the steps take it, each clip split into parts
//   rendered from copies of its art; a step waits only for what it takes and is not done yet,
//   rendering the parts of it no thread has begun, and the build's own thread renders parts
//   early in each frame too. The threads start after the first step;
// - without, a frame at a time in each frame's spare time, at a pace that has what every coming
//   step takes ready by the frame before that step's, judged by what sampled frames of each
//   piece cost, so no frame has to render a heavy clip whole.
// What is drawn does not depend on where or when it was rendered. Every call comes from the
// build's own thread.
class RenderAheadQueue {
public:
    // Rendering ahead goes on for at least this long in a frame, longer where the coming steps
    // need it.
    static constexpr std::chrono::milliseconds FRAME_BUDGET { 100 };
    static constexpr int MAX_RENDER_THREADS { 4 };

    // One render thread for each core beyond the build's own, up to MAX_RENDER_THREADS.
    [[nodiscard]] static int defaultRenderThreads();

    // Everything rendered is packed by `packing`.
    explicit RenderAheadQueue(FramePacking& packing, int renderThreads = 0);
    // Stops the threads; the art not taken is dropped on this thread.
    ~RenderAheadQueue();
    RenderAheadQueue(const RenderAheadQueue&) = delete;
    RenderAheadQueue& operator=(const RenderAheadQueue&) = delete;

    // Queues a clip of the art `make` makes (a timeline, else an Error) under `key`; with render
    // threads it makes a copy for each part. Each frame is packed as it is rendered, in `form`.
    void queueClip(const std::string& key, const std::function<std::unique_ptr<platform::DisplayObject>()>& make,
        double frameRate, double scaleX, double scaleY, FramePacking::Form form = FramePacking::Form::pieces);
    // Queues a still image that `render` renders whole from the art, on any thread; packed once
    // rendered unless `render` gives it packed.
    void queueStill(const std::string& key, std::unique_ptr<platform::DisplayObject> art,
        std::function<BitmapFrames(const platform::DisplayObject&)> render);
    // Gives step i the keys of `takes[i]`; a key nothing is queued under is an Error.
    void schedule(const std::vector<std::vector<std::string>>& takes);

    // Step `step` runs in the frame begun at `start`: it takes what it was given.
    void beginStep(std::size_t step, std::chrono::steady_clock::time_point start);
    // The frames queued under `key`, rendered now where not rendered yet; a key not given to the
    // step running, or taken already, is an Error.
    [[nodiscard]] BitmapFrames take(const std::string& key);
    // Renders ahead for the coming steps in what the pace leaves of the step's frame; with render
    // threads, starts them the first time and renders parts beside them early in the frame.
    void renderAhead();

private:
    struct Piece;

    // Renders ahead, with no threads, while the frame is within the pace the coming steps need.
    void renderPaced();
    // The longest frame the coming steps need, at the pace measured so far, when this frame has
    // taken `spent` already.
    [[nodiscard]] std::chrono::duration<double> pace(std::chrono::duration<double> spent) const;
    // What rendering the next frame of the piece would take at the pace measured so far.
    [[nodiscard]] std::chrono::duration<double> nextFrameTime(const Piece& piece) const;
    // What rendering the rest of the piece would take at the pace measured so far.
    [[nodiscard]] std::chrono::duration<double> timeLeft(const Piece& piece) const;
    void convertOne(Piece& piece);
    // Renders what is left of the piece and packs its frames.
    void finish(Piece& piece);
    // Render threads: each renders parts not begun, in the order the steps take them, until none
    // is left or the queue stops.
    void renderThreadLoop();
    // Under `workMutex`: the first piece with a part not begun.
    [[nodiscard]] Piece* nextToBegin() const;
    // Begins the piece's next part and renders it, unlocked meanwhile.
    void renderNextPart(std::unique_lock<std::mutex>& lock, Piece& piece);
    // Renders the part claimed; whoever renders a piece's last part packs the piece. The art
    // stays for the build's thread to drop.
    void renderPart(Piece& piece, int part);
    // What the step takes, rendered (here, the parts no thread has begun) and packed.
    void awaitRendered(Piece& piece);
    // Whether the build's thread may begin a part of a piece it does not wait for: only early in
    // the frame, as a part runs to its end.
    [[nodiscard]] bool mayHelp() const;
    // Renders parts not begun on the build's thread too, while it may.
    void helpRender();
    void startRenderThreads();
    void stopRenderThreads();

    FramePacking& packing;
    std::size_t currentStep { 0 };
    std::chrono::steady_clock::time_point frameStart;

    // In the order the steps take them. With render threads the list is changed, and a piece's
    // `partsClaimed`, `partsDone`, `done` and `error` are read or set, only under `workMutex`.
    std::vector<std::unique_ptr<Piece>> pieces;
    // Pieces taken whose art holds text a render thread may have laid out with its fonts: kept
    // until the threads are stopped.
    std::vector<std::unique_ptr<Piece>> laidOutOnRenderThreads;
    int renderThreadCount;
    std::vector<std::thread> renderThreads;
    bool renderThreadsStarted { false };
    std::mutex workMutex;
    std::condition_variable pieceDone;
    std::atomic<bool> stopping { false };
    std::chrono::duration<double> renderTime { 0 };
    int framesRendered { 0 };
    std::chrono::duration<double> longestFrame { 0 };
    std::chrono::duration<double> packTime { 0 };
    int stillsPacked { 0 };
    // For the pieces done: what they were expected to take once sampled, and what they took.
    std::chrono::duration<double> estimatedDone { 0 };
    std::chrono::duration<double> tookDone { 0 };
};

} // namespace engine
