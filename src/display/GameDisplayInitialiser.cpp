#include "display/GameDisplayInitialiser.h"

#include "art/ArtCatalogue.h"
#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "art/screens/StatsBackground.h"
#include "art/screens/StatsScreenLayout.h"
#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "display/GameDisplay.h"
#include "display/HudLeftLivesAnimator.h"
#include "display/HudRightSpeedAnimator.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/ClipAnimation.h"
#include "engine/display/FramePacking.h"
#include "engine/display/StillRenderedAhead.h"
#include "platform/Cores.h"
#include "platform/Error.h"
#include "platform/TimelineClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <system_error>
#include <utility>

namespace zorvath {

namespace {

constexpr double MACHINE_FRAME_RATE = 30;
constexpr double SHOT_FRAME_RATE = 48;
constexpr double STANCE_FRAME_RATE = 24;
constexpr double SWAP_FRAME_RATE = 15;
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
// thread and one for the display's, which renders parts while it waits.
constexpr int MIN_PART_FRAMES = 4;
// A part runs to its end: the display's thread begins one only within this share of the budget.
constexpr double HELP_START_SHARE = 0.5;

// The backgrounds that are the plain stadium with a piece drawn over it, and the piece's art.
constexpr std::array<std::pair<const char*, const char*>, 2> BACKGROUND_OVERS { {
    { "spotlights", "Spotlights" },
    { "blackout", "Blackout" },
} };

std::string backgroundKey(const char* name)
{
    return std::string("background ") + name;
}

// The lighting overlays and their art.
constexpr std::array<std::pair<const char*, const char*>, 3> LIGHTING_ART { {
    { "spotlights", "SpotlightFlare" },
    { "floodlights", "Floodlights" },
    { "evileye", "Laser" },
} };

// The machine face's twelve sequences: each face art in each of the three eye tints.
constexpr std::array<const char*, 12> FACE_SEQUENCES { "slow", "medium", "fast", "blackslow", "blackmedium",
    "blackfast", "closingslow", "closingmedium", "closingfast", "openingslow", "openingmedium", "openingfast" };

constexpr std::array<std::pair<const char*, double>, 9> BATSMAN_ANIMATIONS { {
    { "Cut0", SHOT_FRAME_RATE },
    { "Glance0", SHOT_FRAME_RATE },
    { "Hook0", SHOT_FRAME_RATE },
    { "Offdrive0", SHOT_FRAME_RATE },
    { "Pull0", SHOT_FRAME_RATE },
    { "Swab0", SHOT_FRAME_RATE },
    { "Sweep0", SHOT_FRAME_RATE },
    { "Stance", STANCE_FRAME_RATE },
    { "Wave", STANCE_FRAME_RATE },
} };

std::unique_ptr<platform::DisplayObject> create(std::string_view symbol)
{
    return art::ArtCatalogue::standard().create(symbol);
}

template <typename T> std::unique_ptr<T> createAs(std::string_view symbol)
{
    auto object = create(symbol);
    if (dynamic_cast<T*>(object.get()) == nullptr)
        throw platform::Error("the art symbol " + std::string(symbol) + " is not of the kind the scene needs");
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

platform::DisplayObject& child(const platform::DisplayObject& parent, std::string_view name)
{
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&parent);
    platform::DisplayObject* found = container != nullptr ? container->getChildByName(name) : nullptr;
    if (found == nullptr)
        throw platform::Error("the art lacks its child " + std::string(name));
    return *found;
}

// The first object at or beneath `parent` that `match` accepts.
template <typename Object, typename Match> Object* findFirst(Object& parent, const Match& match)
{
    if (match(parent))
        return &parent;
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&parent);
    if (container == nullptr)
        return nullptr;
    for (int i = 0; i < container->numChildren(); ++i) {
        if (Object* found = findFirst<Object>(*container->getChildAt(i), match))
            return found;
    }
    return nullptr;
}

platform::DisplayObject* findNamed(platform::DisplayObject& parent, std::string_view name)
{
    return findFirst(parent, [name](const platform::DisplayObject& object) { return object.name() == name; });
}

void placeAtCentre(platform::DisplayObject& object)
{
    object.setX(ScreenSize::centre.x);
    object.setY(ScreenSize::centre.y);
}

void scaleTo(platform::DisplayObject& object, double scale)
{
    object.setScaleX(scale);
    object.setScaleY(scale);
}

} // namespace

int GameDisplayInitialiser::defaultRenderThreads()
{
    return std::clamp(platform::availableCores() - 1, 0, MAX_RENDER_THREADS);
}

GameDisplayInitialiser::GameDisplayInitialiser(int renderThreads)
    : renderThreadCount(std::max(0, renderThreads))
{ }

GameDisplayInitialiser::~GameDisplayInitialiser()
{
    stopRenderThreads();
    if (display != nullptr)
        display->enterFrame().remove(this, &GameDisplayInitialiser::onFrame);
}

void GameDisplayInitialiser::initialise(
    GameDisplay& target, platform::Signal<double>& fixedTick, engine::SoundManager& sounds)
{
    display = &target;
    tick = &fixedTick;
    soundManager = &sounds;
    scale = ScreenSize::scale;
    layout = create("GameLayout");

    display->varidovuze = std::make_unique<VaridovuzeAnimator>(fixedTick, sounds);
    display->stadium = std::make_unique<Stadium>(fixedTick, sounds);
    display->batsman = std::make_unique<BatsmanAnimator>(fixedTick, sounds);
    const platform::DisplayObject& batsmanPlace = child(*layout, "batsman");
    display->batsman->setX(batsmanPlace.x() * scale);
    display->batsman->setY(batsmanPlace.y() * scale);

    queueArt();

    Step pitchLines { [this] {
                         finishBackgrounds();
                         buildPitchLines();
                     },
        {} };
    for (const auto& [name, symbol] : BACKGROUND_OVERS)
        pitchLines.takes.push_back(backgroundKey(name));
    steps = {
        { [this] { buildBackgrounds(); }, {} },
        std::move(pitchLines),
        { [this] { buildRunwayLights(); }, { "PitchLineLights" } },
        { [this] { buildTvs(); }, {} },
        { [this] { buildOverlays(); }, {} },
        { [this] { buildMachineFace(); }, { FACE_SEQUENCES.begin(), FACE_SEQUENCES.end() } },
        { [this] { buildMeterBulgeFunnel(); }, { "VaridovuzeMeter", "VaridovuzeBulge", "VaridovuzeFunnel" } },
    };
    for (const auto& [name, frameRate] : BATSMAN_ANIMATIONS)
        steps.push_back({ [this, name = name] { buildBatsmanAnimation(name); }, { name } });
    steps.push_back({ [this] { buildStumps(); }, { "Stumps" } });
    Step lighting { [this] { buildLighting(); }, {} };
    for (const auto& [name, symbol] : LIGHTING_ART)
        lighting.takes.emplace_back(name);
    steps.push_back(std::move(lighting));
    steps.push_back({ [this] { buildPraco(); }, { "Praco" } });
    steps.push_back({ [this] {
                         display->varidovuze->init();
                         renderMenuBackgroundAhead();
                     },
        {} });
    scheduleSteps();
    nextStep = 0;
    display->enterFrame().add(this, &GameDisplayInitialiser::onFrame);
}

void GameDisplayInitialiser::scheduleSteps()
{
    for (std::size_t step = 0; step < steps.size(); ++step) {
        for (const std::string& key : steps[step].takes) {
            const auto found = std::find_if(
                prerenders.begin(), prerenders.end(), [&](const auto& prerender) { return prerender->key == key; });
            if (found == prerenders.end())
                throw platform::Error("nothing is queued for rendering as " + key);
            (*found)->takenAt = step;
        }
    }
    std::stable_sort(
        prerenders.begin(), prerenders.end(), [](const auto& a, const auto& b) { return a->takenAt < b->takenAt; });
}

void GameDisplayInitialiser::onFrame()
{
    if (nextStep < steps.size()) {
        frameStart = std::chrono::steady_clock::now();
        steps[nextStep++].run();
        if (renderThreadCount == 0) {
            renderAhead(frameStart);
        } else {
            if (renderThreads.empty())
                startRenderThreads();
            helpRender();
        }
        return;
    }
    display->enterFrame().remove(this, &GameDisplayInitialiser::onFrame);
    // The display may drop the builder while it hears this: nothing of the builder is touched after.
    complete.dispatch();
}

void GameDisplayInitialiser::queueArt()
{
    const platform::DisplayObject& body = child(*layout, "varidovuze");
    const platform::DisplayObject& inner = child(body, "varidovuze");
    const platform::DisplayObject& facePlace = child(inner, "face");
    const platform::DisplayObject& batsmanPlace = child(*layout, "batsman");
    const platform::DisplayObject& stumpsPlace = child(*layout, "stumps");

    for (const auto& [name, symbol] : BACKGROUND_OVERS) {
        auto piece = create(symbol);
        piece->setX(ScreenSize::nativeWidth / 2);
        piece->setY(ScreenSize::nativeHeight / 2);
        // Full-screen and opaque: nothing to gain by packing.
        queueStill(backgroundKey(name), std::move(piece), [this](const platform::DisplayObject& art) {
            if (!plainBackground)
                throw platform::Error("a background was to be drawn over the plain one before it was rendered");
            engine::BitmapFrames frames(
                { engine::BitmapFrame(0, StadiumBackgrounds::renderOver(*plainBackground, art), 0, 0) });
            frames.packed = true;
            return frames;
        });
    }
    auto making = [](const char* symbol) { return [symbol] { return create(symbol); }; };
    queue("PitchLineLights", making("PitchLineLights"), MACHINE_FRAME_RATE, scale, scale);
    const std::array<const platform::ColorTransform*, 3> tints {
        &Constant::COLOR_TRANSFORM_BOWLO_SLOW,
        &Constant::COLOR_TRANSFORM_BOWLO_MEDIUM,
        &Constant::COLOR_TRANSFORM_BOWLO_FAST,
    };
    const std::array<const char*, 4> faces { "VaridovuzeFace", "VaridovuzeFaceBlackout", "VaridovuzeFaceClosing",
        "VaridovuzeFaceOpening" };
    for (std::size_t i = 0; i < FACE_SEQUENCES.size(); ++i) {
        auto face = [symbol = faces[i / tints.size()], tint = tints[i % tints.size()]] {
            auto art = create(symbol);
            if (platform::DisplayObject* eye = findNamed(*art, "eyeColour"))
                eye->setColorTransform(*tint);
            return art;
        };
        queue(FACE_SEQUENCES[i], face, MACHINE_FRAME_RATE, scale * inner.scaleX() * facePlace.scaleX(),
            scale * inner.scaleY() * facePlace.scaleY());
    }
    queue(
        "VaridovuzeMeter", making("VaridovuzeMeter"), MACHINE_FRAME_RATE, body.scaleX() * scale, body.scaleY() * scale);
    queue("VaridovuzeBulge", making("VaridovuzeBulge"), MACHINE_FRAME_RATE, scale, scale);
    queue("VaridovuzeFunnel", making("VaridovuzeFunnel"), MACHINE_FRAME_RATE, scale, scale);
    for (const auto& [name, frameRate] : BATSMAN_ANIMATIONS)
        queue(name, making(name), frameRate, batsmanPlace.scaleX() * scale, batsmanPlace.scaleY() * scale);
    queue("Stumps", making("Stumps"), MACHINE_FRAME_RATE, stumpsPlace.scaleX() * scale, stumpsPlace.scaleY() * scale);
    for (const auto& [name, symbol] : LIGHTING_ART) {
        queueStill(name, create(symbol), [scale = scale](const platform::DisplayObject& art) {
            return engine::BitmapFrames({ engine::convertDisplayObjectToBitmap(art, scale, scale) });
        });
    }
    queue("Praco", making("Praco"), MACHINE_FRAME_RATE, scale, scale);
}

void GameDisplayInitialiser::queue(const std::string& key,
    const std::function<std::unique_ptr<platform::DisplayObject>()>& make, double frameRate, double scaleX,
    double scaleY)
{
    auto prerender = std::make_unique<Prerender>();
    prerender->key = key;
    auto clipOf = [&key](platform::DisplayObject& art) -> platform::TimelineClip& {
        auto* clip = dynamic_cast<platform::TimelineClip*>(&art);
        if (clip == nullptr)
            throw platform::Error("the art symbol for " + key + " is not a timeline");
        return *clip;
    };
    prerender->art = make();
    platform::TimelineClip& clip = clipOf(*prerender->art);
    prerender->totalFrames = clip.totalFrames();
    prerender->onDisplayThread = renderThreadCount > 0 && engine::holdsText(clip);
    const int parts = renderThreadCount > 0 && !prerender->onDisplayThread
        ? std::clamp(prerender->totalFrames / MIN_PART_FRAMES, 1, renderThreadCount + 1)
        : 1;
    prerender->converter
        = std::make_unique<engine::ClipConverter>(clip, clip, frameRate, scaleX, scaleY, 0, parts, true);
    for (int part = 1; part < parts; ++part) {
        auto copy = make();
        platform::TimelineClip& copyClip = clipOf(*copy);
        auto converter
            = std::make_unique<engine::ClipConverter>(copyClip, copyClip, frameRate, scaleX, scaleY, part, parts, true);
        prerender->otherParts.push_back({ std::move(copy), std::move(converter) });
    }
    prerenders.push_back(std::move(prerender));
}

void GameDisplayInitialiser::queueStill(const std::string& key, std::unique_ptr<platform::DisplayObject> art,
    std::function<engine::BitmapFrames(const platform::DisplayObject&)> render)
{
    auto prerender = std::make_unique<Prerender>();
    prerender->key = key;
    prerender->renderStill = std::move(render);
    prerender->onDisplayThread = renderThreadCount > 0 && engine::holdsText(*art);
    prerender->art = std::move(art);
    prerenders.push_back(std::move(prerender));
}

namespace {

bool rendered(const GameDisplayInitialiser::Prerender& prerender)
{
    return prerender.frames.has_value() || (prerender.converter && prerender.converter->done());
}

bool finished(const GameDisplayInitialiser::Prerender& prerender)
{
    return prerender.frames.has_value() && prerender.frames->packed;
}

int framesLeft(const GameDisplayInitialiser::Prerender& prerender)
{
    if (prerender.frames)
        return 0;
    return prerender.converter ? prerender.converter->framesLeft() : 1;
}

} // namespace

void GameDisplayInitialiser::finish(Prerender& prerender)
{
    if (!prerender.frames)
        prerender.frames = prerender.converter->take();
    // A clip's frames are packed as they are rendered; a still image is packed here, at once.
    if (!prerender.frames->packed) {
        const auto start = std::chrono::steady_clock::now();
        engine::FramePacking::pack(*prerender.frames);
        packTime += std::chrono::steady_clock::now() - start;
        ++stillsPacked;
    }
    if (prerender.sampledEstimate.count() > 0) {
        estimatedDone += prerender.sampledEstimate;
        tookDone += prerender.renderTime;
    }
    prerender.converter.reset();
    prerender.art.reset();
}

engine::BitmapFrames GameDisplayInitialiser::frames(const std::string& key)
{
    // Only this thread changes the list, so it finds and holds its place unlocked.
    const auto found = std::find_if(
        prerenders.begin(), prerenders.end(), [&](const auto& prerender) { return prerender->key == key; });
    if (found == prerenders.end() || (*found)->takenAt + 1 != nextStep)
        throw platform::Error("no step was given " + key + " to take");
    Prerender& prerender = **found;
    if (renderThreadCount > 0)
        awaitRendered(prerender);
    else if (!finished(prerender))
        finish(prerender);
    engine::BitmapFrames result = std::move(*prerender.frames);
    // The art goes on this thread, where it was made.
    const std::lock_guard lock(workMutex);
    prerenders.erase(found);
    return result;
}

namespace {

int partCount(const GameDisplayInitialiser::Prerender& prerender)
{
    return 1 + static_cast<int>(prerender.otherParts.size());
}

} // namespace

GameDisplayInitialiser::Prerender* GameDisplayInitialiser::nextToBegin(bool renderThread) const
{
    const auto next = std::find_if(prerenders.begin(), prerenders.end(), [renderThread](const auto& prerender) {
        return !(renderThread && prerender->onDisplayThread) && prerender->partsClaimed < partCount(*prerender);
    });
    return next != prerenders.end() ? next->get() : nullptr;
}

void GameDisplayInitialiser::renderNextPart(std::unique_lock<std::mutex>& lock, Prerender& prerender)
{
    const int part = prerender.partsClaimed++;
    lock.unlock();
    renderPart(prerender, part);
    lock.lock();
}

void GameDisplayInitialiser::awaitRendered(Prerender& prerender)
{
    std::unique_lock lock(workMutex);
    while (!prerender.done) {
        // A part of this piece not begun, else, early in the frame, the next of any piece.
        Prerender* piece = prerender.partsClaimed < partCount(prerender) ? &prerender
            : mayHelp()                                                  ? nextToBegin(false)
                                                                         : nullptr;
        if (piece != nullptr)
            renderNextPart(lock, *piece);
        else
            pieceDone.wait(lock);
    }
    if (prerender.error)
        std::rethrow_exception(prerender.error);
}

bool GameDisplayInitialiser::mayHelp() const
{
    return std::chrono::steady_clock::now() - frameStart < FRAME_BUDGET * HELP_START_SHARE;
}

void GameDisplayInitialiser::helpRender()
{
    std::unique_lock lock(workMutex);
    while (mayHelp()) {
        Prerender* piece = nextToBegin(false);
        if (piece == nullptr)
            return;
        renderNextPart(lock, *piece);
    }
}

void GameDisplayInitialiser::renderThreadLoop()
{
    std::unique_lock lock(workMutex);
    for (;;) {
        Prerender* piece = nextToBegin(true);
        if (stopping || piece == nullptr)
            return;
        renderNextPart(lock, *piece);
    }
}

void GameDisplayInitialiser::renderPart(Prerender& prerender, int part)
{
    auto failed = [&] {
        const std::lock_guard lock(workMutex);
        if (!prerender.error)
            prerender.error = std::current_exception();
    };
    try {
        if (!prerender.converter) {
            prerender.frames = prerender.renderStill(*prerender.art);
        } else {
            engine::ClipConverter& converter = part == 0
                ? *prerender.converter
                : *prerender.otherParts[static_cast<std::size_t>(part - 1)].converter;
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
        last = ++prerender.partsDone == partCount(prerender);
        anyFailed = prerender.error != nullptr;
    }
    if (last) {
        try {
            if (!anyFailed && prerender.converter) {
                for (Prerender::Part& other : prerender.otherParts)
                    prerender.converter->adopt(*other.converter);
                prerender.frames = prerender.converter->take();
            }
            if (!anyFailed)
                engine::FramePacking::pack(*prerender.frames);
        } catch (...) {
            failed();
        }
        const std::lock_guard lock(workMutex);
        prerender.done = true;
    }
    pieceDone.notify_all();
}

void GameDisplayInitialiser::startRenderThreads()
{
    // Without the threads a system refuses, the display's thread renders what they would have.
    try {
        for (int i = 0; i < renderThreadCount; ++i)
            renderThreads.emplace_back([this] { renderThreadLoop(); });
    } catch (const std::system_error&) { }
}

void GameDisplayInitialiser::stopRenderThreads()
{
    stopping = true;
    for (std::thread& thread : renderThreads)
        thread.join();
    renderThreads.clear();
}

void GameDisplayInitialiser::renderAhead(std::chrono::steady_clock::time_point start)
{
    // What the next step takes is ready by the end of this frame, whatever that takes.
    for (const auto& prerender : prerenders) {
        if (prerender->takenAt != nextStep)
            break;
        while (!rendered(*prerender))
            convertOne(*prerender);
        if (!finished(*prerender))
            finish(*prerender);
    }
    // Renders the next frame of the piece when that fits in the pace; false when it does not. A
    // still image is rendered whole, at a cost not known before: only early in a frame.
    auto renderNext = [&](Prerender& prerender) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const auto framePace = pace(spent);
        if (spent + nextFrameTime(prerender) > framePace)
            return false;
        if (!prerender.converter && spent > framePace * STILL_START_SHARE)
            return false;
        convertOne(prerender);
        return true;
    };
    // A few frames of every piece, spread over it: the rest is paced by what each costs.
    for (const auto& prerender : prerenders) {
        while (prerender->framesRendered < SAMPLE_FRAMES && !rendered(*prerender) && renderNext(*prerender)) { }
    }
    // Then in the order the steps take them; a piece too long for what is left of the frame
    // waits for a frame with more room.
    for (const auto& prerender : prerenders) {
        while (!rendered(*prerender) && renderNext(*prerender)) { }
        if (rendered(*prerender) && !finished(*prerender))
            finish(*prerender);
    }
}

void GameDisplayInitialiser::convertOne(Prerender& prerender)
{
    const auto start = std::chrono::steady_clock::now();
    if (prerender.converter)
        prerender.converter->convertNext();
    else
        prerender.frames = prerender.renderStill(*prerender.art);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    renderTime += took;
    ++framesRendered;
    longestFrame = std::max(longestFrame, took);
    if (prerender.framesRendered == 0)
        prerender.firstFrameTime = took;
    prerender.renderTime += took;
    ++prerender.framesRendered;
    if (prerender.framesRendered == SAMPLE_FRAMES && prerender.totalFrames > SAMPLE_FRAMES)
        prerender.sampledEstimate = prerender.firstFrameTime + nextFrameTime(prerender) * (prerender.totalFrames - 1);
}

std::chrono::duration<double> GameDisplayInitialiser::nextFrameTime(const Prerender& prerender) const
{
    // The first frame of a piece also pays for what its art sets up once: the later ones judge it.
    if (prerender.framesRendered > 1)
        return (prerender.renderTime - prerender.firstFrameTime) / (prerender.framesRendered - 1);
    if (prerender.framesRendered > 0)
        return prerender.renderTime;
    // A clip's frame is judged by every frame so far; a still image, whole, by the longest.
    if (prerender.converter && framesRendered > 0)
        return renderTime / framesRendered;
    return longestFrame;
}

std::chrono::duration<double> GameDisplayInitialiser::timeLeft(const Prerender& prerender) const
{
    if (finished(prerender))
        return {};
    // A still image is packed once rendered; a clip's packing is part of each frame's rendering.
    if (prerender.converter)
        return nextFrameTime(prerender) * framesLeft(prerender);
    const auto packing = stillsPacked > 0 ? packTime / stillsPacked : packTime;
    return nextFrameTime(prerender) * framesLeft(prerender) + packing;
}

std::chrono::duration<double> GameDisplayInitialiser::pace(std::chrono::duration<double> spent) const
{
    // Art taken at a step is ready by the end of the frame before, so that step only adopts it,
    // when this frame and those up to it each take the longest of these.
    std::chrono::duration<double> longest = FRAME_BUDGET;
    std::chrono::duration<double> needed { 0 };
    const std::size_t current = nextStep - 1;
    // How far the estimates made after sampling were out for the pieces done.
    const double margin = estimatedDone.count() > 0
        ? std::clamp(tookDone.count() / estimatedDone.count(), MIN_MARGIN, MAX_MARGIN)
        : WORK_MARGIN;
    for (const auto& prerender : prerenders) {
        needed += timeLeft(*prerender) * margin;
        const auto frames = static_cast<double>(prerender->takenAt - current);
        longest = std::max(longest, (needed + spent) / frames);
    }
    return longest;
}

void GameDisplayInitialiser::buildBackgrounds()
{
    // "spotlights" and "blackout" are the plain stadium with a piece over it: the stadium is
    // rendered once, and each piece is drawn over a copy of it ahead, for the next step.
    const auto plain = create("Background");
    StadiumBackgrounds& background = display->stadium->background;
    background.prepareClips({ { "plain", plain.get() } });
    plainBackground = background.image("plain");
    background.setX(-ScreenSize::displayOffset.x);
    background.setY(-ScreenSize::displayOffset.y);
}

void GameDisplayInitialiser::finishBackgrounds()
{
    for (const auto& [name, symbol] : BACKGROUND_OVERS)
        display->stadium->background.prepareImage(name, frames(backgroundKey(name)).frames.front().bitmapData);
    plainBackground.reset();
}

void GameDisplayInitialiser::buildPitchLines()
{
    engine::BitmapSprite& pitchLines = display->varidovuze->pitchLines;
    pitchLines.init(*create("PitchLines"), scale, scale);
    pitchLines.setX(ScreenSize::centre.x);
    pitchLines.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::buildRunwayLights()
{
    engine::BitmapAnimation& lights = display->varidovuze->runwayLights;
    lights.prepareFrames(frames("PitchLineLights"));
    lights.setX(ScreenSize::centre.x);
    lights.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::buildTvs()
{
    auto frame = [this](std::string_view symbol) {
        auto sprite = std::make_unique<engine::BitmapSprite>();
        sprite->init(*create(symbol), scale, scale);
        sprite->setX(0);
        sprite->setY(0);
        return sprite;
    };
    display->tvScreenLeft = frame("TVScreenLeft");
    display->tvScreenRight = frame("TVScreenRight");
    display->tvImagesLeft = std::make_unique<TVAnimatorLeft>(*tick);
    display->tvImagesRight = std::make_unique<TVAnimatorRight>(*tick);
    for (platform::DisplayObject* tv : { static_cast<platform::DisplayObject*>(display->tvImagesLeft.get()),
             static_cast<platform::DisplayObject*>(display->tvImagesRight.get()) }) {
        scaleTo(*tv, scale);
        placeAtCentre(*tv);
    }
}

std::unique_ptr<engine::ClipAnimation> GameDisplayInitialiser::clipAnimation(
    std::string_view symbol, double frameRate, double x, double y)
{
    auto& art = display->own(createAs<platform::TimelineClip>(symbol));
    auto animation = std::make_unique<engine::ClipAnimation>(*tick);
    animation->prepareClip(art, frameRate);
    scaleTo(*animation, scale);
    animation->setX(x);
    animation->setY(y);
    animation->showNothing();
    return animation;
}

void GameDisplayInitialiser::buildOverlays()
{
    display->tiers = std::make_unique<AnimatedTiers>(*tick);
    scaleTo(*display->tiers, scale);
    placeAtCentre(*display->tiers);

    const platform::DisplayObject& sightPlace = child(*layout, "sightscreen");
    display->sightScreen = std::make_unique<engine::BitmapSprite>();
    display->sightScreen->init(*create("SightScreen"), scale, scale);
    display->sightScreen->setX(sightPlace.x() * scale);
    display->sightScreen->setY(sightPlace.y() * scale);

    // The safe area's left edge on screen, whatever part of the art the screen cuts off.
    const double leftX
        = (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2 - std::min(0.0, ScreenSize::displayOffset.x);
    const double rightX = leftX + ScreenSize::safeDisplayWidth;

    display->hudLeftScore = createAs<art::HudLeftScore>("HudLeftScore");
    scaleTo(*display->hudLeftScore, scale);
    display->hudLeftScore->setX(leftX);
    display->hudLeftScore->setY(0);
    display->hudLeftScore->level().setText("1");
    display->hudLeftScore->score().setText("0");
    display->hudLeftScoreHigh = clipAnimation("HudLeftScoreHigh", MACHINE_FRAME_RATE, leftX, 0);
    display->hudLeftLives = std::make_unique<HudLeftLivesAnimator>(*tick);
    scaleTo(*display->hudLeftLives, scale);
    display->hudLeftLives->setX(leftX);
    display->hudLeftLives->setY(0);

    display->hudRightSpeed = std::make_unique<HudRightSpeedAnimator>();
    scaleTo(*display->hudRightSpeed, scale);
    display->hudRightSpeed->setX(rightX);
    display->hudRightSpeed->setY(0);
    display->hudRightTime = createAs<art::HudRightTime>("HudRightTime");
    scaleTo(*display->hudRightTime, scale);
    display->hudRightTime->setX(rightX);
    display->hudRightTime->setY(0);

    display->cameras = clipAnimation("Cameras", MACHINE_FRAME_RATE, ScreenSize::centre.x, ScreenSize::centre.y);
    display->searchlights = std::make_unique<SearchlightAnimator>(*tick);
    scaleTo(*display->searchlights, scale);
    placeAtCentre(*display->searchlights);
    display->searchlights->showNothing();

    const double swapX = ScreenSize::centre.x;
    const double swapY = ScreenSize::displayOffset.y;
    display->removePlayer1 = clipAnimation("RemovePlayer1", SWAP_FRAME_RATE, swapX, swapY);
    display->removePlayer2 = clipAnimation("RemovePlayer2", SWAP_FRAME_RATE, swapX, swapY);
    display->addPlayer1 = clipAnimation("AddPlayer1", SWAP_FRAME_RATE, swapX, swapY);
    display->addPlayer2 = clipAnimation("AddPlayer2", SWAP_FRAME_RATE, swapX, swapY);

    const platform::DisplayObject& shadowPlace = child(*layout, "batsmanshadow");
    display->batsmanshadow = std::make_unique<engine::BitmapSprite>();
    display->batsmanshadow->init(*create("BatsmanShadow"), shadowPlace.scaleX() * scale, shadowPlace.scaleY() * scale);
    display->batsmanshadow->setX(shadowPlace.x() * scale);
    display->batsmanshadow->setY(shadowPlace.y() * scale);
}

void GameDisplayInitialiser::buildMachineFace()
{
    const platform::DisplayObject& body = child(*layout, "varidovuze");
    const platform::DisplayObject& inner = child(body, "varidovuze");
    const platform::DisplayObject& facePlace = child(inner, "face");
    VaridovuzeAnimator& machine = *display->varidovuze;

    machine.face.setX((body.x() + (inner.x() + facePlace.x() * inner.scaleX()) * body.scaleX()) * scale);
    machine.face.setY((body.y() + (inner.y() + facePlace.y() * inner.scaleY()) * body.scaleY()) * scale);

    for (const char* name : FACE_SEQUENCES)
        machine.face.prepareFrames(name, frames(name));

    const auto bodyArt = create("Varidovuze");
    auto& bodyInner = dynamic_cast<platform::DisplayObjectContainer&>(child(*bodyArt, "varidovuze"));
    bodyInner.removeChild(child(bodyInner, "face"));
    machine.varidovuze.init(*bodyArt, body.scaleX() * scale, body.scaleY() * scale);
    machine.varidovuze.setX(body.x() * scale);
    machine.varidovuze.setY(body.y() * scale);
}

void GameDisplayInitialiser::buildMeterBulgeFunnel()
{
    const platform::DisplayObject& body = child(*layout, "varidovuze");
    VaridovuzeAnimator& machine = *display->varidovuze;
    for (auto [part, symbol] : { std::pair { &machine.meter, "VaridovuzeMeter" },
             std::pair { &machine.bulge, "VaridovuzeBulge" }, std::pair { &machine.funnel, "VaridovuzeFunnel" } }) {
        part->prepareFrames(frames(symbol));
        part->setX(body.x() * scale);
        part->setY(body.y() * scale);
    }
}

void GameDisplayInitialiser::buildBatsmanAnimation(const char* name)
{
    display->batsman->prepareFrames(name, frames(name));
}

void GameDisplayInitialiser::buildStumps()
{
    const platform::DisplayObject& place = child(*layout, "stumps");
    display->stumps = std::make_unique<engine::BitmapAnimation>(*tick);
    display->stumps->prepareFrames(frames("Stumps"));
    display->stumps->setX(place.x() * scale);
    display->stumps->setY(place.y() * scale);
    display->stumps->showLabel("restore");
}

void GameDisplayInitialiser::buildLighting()
{
    StadiumLighting& lighting = display->stadium->lighting;
    for (const auto& [name, symbol] : LIGHTING_ART)
        lighting.prepareImage(name, std::move(frames(name).frames.front()));
    lighting.setX(ScreenSize::centre.x);
    lighting.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::renderMenuBackgroundAhead()
{
    // The menu's texts laid out and drawn once: their fonts are ready when the front screen comes.
    // Dropped before the background is made, so the two images are never held at once.
    {
        const art::StatsScreenLayout layout;
        [[maybe_unused]] const auto drawn
            = engine::convertDisplayObjectToBitmap(layout, ScreenSize::scale, ScreenSize::scale);
    }
    display->menuBackground = std::make_unique<engine::StillRenderedAhead>(
        std::make_unique<art::StatsBackground>(), ScreenSize::scale, ScreenSize::scale);
}

void GameDisplayInitialiser::buildPraco()
{
    display->praco = std::make_unique<engine::BitmapAnimation>(*tick);
    display->praco->prepareFrames(frames("Praco"));
}

} // namespace zorvath
