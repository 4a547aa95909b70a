/*
 * Runs the stadium's animators frame by frame without rendering and reports the time and the
 * allocations per frame. One object owns the animators, their art and the tick that drives them;
 * completion signals restart the ball, shot, TVs and lighting, so the play goes on for as long as
 * frames are run. A shared runner warms the scene up, then measures it in a steady or a busy mode.
 */
#include "AllocationCounter.h"

#include "art/ArtCatalogue.h"
#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "display/HudLeftLivesAnimator.h"
#include "display/HudRightSpeedAnimator.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"
#include "platform/Stage.h"

#include "engine/display/FramePacking.h"
#include "support/RecordingSoundDevice.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zorvath;

// Every animator of the stadium scene, prepared from the real art at scale 1. In steady play, as
// this build runs it, the machine winds up ball after ball, the batsman plays shot after shot, both
// TVs show each result still for a second, the banner and the searchlights stand still and the
// lighting fades back and forth. Busy, every vector clip animates as well: both TVs zoom and are
// smashed, the lives panel strikes crosses, searchlights and banner sweep.
class AnimatedStadium : public platform::Subscriber {
public:
    explicit AnimatedStadium(bool everyClip)
        : busy(everyClip)
    {
        // The size repeats that of the stage member, which is already built here, as are the
        // animators: member initialisers run before this body. The destructor resets it, since the
        // library may call a benchmark function several times and each call builds a new stadium.
        ScreenSize::init(888, 410, &stage);
        sounds.setVolume(0);
        prepareMachine();
        batsman.prepareClips({ { "Stance", &clip("Stance") } }, 24);
        batsman.prepareClips({ { "Cut0", &clip("Cut0") } }, 48);
        stadium.background.prepareClips({ { "plain", &art("Background") }, { "spotlights", &art("Background") } });
        stadium.lighting.prepareClips({ { "floodlights", &art("Floodlights") }, { "evileye", &art("Laser") } });
        // Plain pointers to this object's own members. stadium is declared after them and so
        // destroyed first, which keeps the pointers valid for its whole life.
        stadium.batsman = &batsman;
        stadium.varidovuze = &machine;
        stadium.tvImagesLeft = &tvLeft;
        stadium.tvImagesRight = &tvRight;
        for (platform::DisplayObject* layer : std::initializer_list<platform::DisplayObject*> { &stadium.background,
                 &tiers, &machine.pitchLines, &tvLeft, &tvRight, &searchlights, &machine.bulge, &machine.varidovuze,
                 &machine.face, &machine.funnel, &machine.meter, &batsman, &stadium.lighting, &speed, &lives })
            display.addChild(*layer);
        stage.addChild(display);

        // Connected before anything is started, so that the first completion already finds its
        // restart. Of the two TVs only the right one is listened to; its handler restarts both.
        machine.releaseBall.add(this, &AnimatedStadium::bowlAgain);
        batsman.animationComplete.add(this, &AnimatedStadium::shotAgain);
        tvRight.animationComplete.add(this, &AnimatedStadium::zoomAgain);
        stadium.animationComplete.add(this, &AnimatedStadium::lightAgain);

        stadium.setStateInstant(StadiumLight::bright);
        machine.setVaridovuzeSpeed(Constant::SPEED_FAST);
        machine.setVaridovuzeExpression(Constant::BOWLO_FRAME_STRAIGHT);
        machine.bowl(true);
        shotAgain();
        tiers.setText("FAST BALL", 0xFFFFFF);
        stadium.setState(StadiumLight::evileye);
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&tvLeft), static_cast<TVAnimator*>(&tvRight) })
            tv->showVaridovuze();
        // Steady mode starts the timed score and returns, so the zooms and the moving searchlights
        // and banner below are not begun.
        if (!busy) {
            zoomAgain();
            searchlights.showMiddleFrame();
            tiers.showStatic();
            return;
        }
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&tvLeft), static_cast<TVAnimator*>(&tvRight) })
            tv->bowloZoomIn();
        searchlights.playFromStart();
        tiers.playFromStart();
    }
    ~AnimatedStadium() { ScreenSize::reset(); }

    // One frame of the fixed tick at 60 frames a second.
    void frame()
    {
        fixedTick.dispatch(1.0 / 60);
        ++frames;
        // Every 45 frames is every 0.75 s. The lives alternate: frame 45 shows 2, frame 90 shows
        // 3, frame 135 shows 2 again.
        if (busy && frames % 45 == 0) {
            lives.showLives(frames % 90 == 0 ? 3 : 2);
            tvLeft.smashTv();
        }
        speed.setSpeed(static_cast<int>(frames % 4));
    }

private:
    void prepareMachine()
    {
        std::map<std::string, platform::TimelineClip*> faces;
        const std::pair<const char*, const char*> kinds[] { { "", "VaridovuzeFace" },
            { "black", "VaridovuzeFaceBlackout" }, { "closing", "VaridovuzeFaceClosing" },
            { "opening", "VaridovuzeFaceOpening" } };
        // Four prefixes times three paces give twelve keys, from "slow" to "openingfast", each
        // with a clip object of its own even where the symbol is the same.
        for (const auto& [prefix, symbol] : kinds) {
            for (const char* pace : { "slow", "medium", "fast" })
                faces[std::string(prefix) + pace] = &clip(symbol);
        }
        machine.face.prepareClips(faces, 30);
        machine.varidovuze.init(art("Varidovuze"), 1, 1, packing);
        machine.meter.prepareClip(clip("VaridovuzeMeter"), 30);
        machine.bulge.prepareClip(clip("VaridovuzeBulge"), 30);
        machine.funnel.prepareClip(clip("VaridovuzeFunnel"), 30);
        machine.pitchLines.init(art("PitchLines"), 1, 1, packing);
        machine.runwayLights.prepareClip(clip("PitchLineLights"), 30);
        machine.init();
    }

    // Creates a new object on every call and keeps it in artwork. The returned reference survives
    // later calls, because a growing vector moves the unique_ptr and not the object it owns.
    platform::DisplayObject& art(const char* name)
    {
        artwork.push_back(art::ArtCatalogue::standard().create(name));
        return *artwork.back();
    }
    // The cast to a reference throws std::bad_cast when the symbol is not a timeline, so no null
    // clip can be passed on.
    platform::TimelineClip& clip(const char* name) { return dynamic_cast<platform::TimelineClip&>(art(name)); }

    void bowlAgain() { machine.bowl(true); }
    void shotAgain()
    {
        batsman.playBatSound = true;
        batsman.selectAnimation("Cut0").playFromStart();
    }
    void zoomAgain()
    {
        if (!busy) {
            for (TVAnimator* tv : { static_cast<TVAnimator*>(&tvLeft), static_cast<TVAnimator*>(&tvRight) })
                tv->showScoreStaticTimed(6, false);
            return;
        }
        // After the flip the flag says where the zoom just finished has left the TVs. The
        // constructor zooms in with it false, so the first completion makes it true and zooms out,
        // the second makes it false and zooms in.
        zoomedIn = !zoomedIn;
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&tvLeft), static_cast<TVAnimator*>(&tvRight) }) {
            if (zoomedIn)
                tv->bowloZoomOut();
            else
                tv->bowloZoomIn();
        }
    }
    void lightAgain()
    {
        // Flipped the same way: the constructor fades to evileye, so the first completion sets the
        // flag and fades to bright, the next clears it and fades back.
        evileye = !evileye;
        stadium.setState(evileye ? StadiumLight::bright : StadiumLight::evileye);
    }

    // Members are built in declaration order and destroyed in reverse, so the ticks, sounds,
    // artwork and packing must stay ahead of the animators that are given them.
    platform::Signal<double> fixedTick;
    platform::Signal<double> absoluteTick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { absoluteTick, device };
    platform::Stage stage { 888, 410 };
    platform::DisplayObjectContainer display;
    std::vector<std::unique_ptr<platform::DisplayObject>> artwork;
    engine::FramePacking packing;
    VaridovuzeAnimator machine { fixedTick, sounds, packing };
    BatsmanAnimator batsman { fixedTick, sounds, packing };
    TVAnimatorLeft tvLeft { fixedTick };
    TVAnimatorRight tvRight { fixedTick };
    HudLeftLivesAnimator lives { fixedTick };
    HudRightSpeedAnimator speed;
    SearchlightAnimator searchlights { fixedTick };
    AnimatedTiers tiers { fixedTick };
    Stadium stadium { fixedTick, sounds, packing };
    bool busy;
    std::uint64_t frames { 0 };
    bool zoomedIn { false };
    bool evileye { false };
};

void runFrames(benchmark::State& state, bool everyClip)
{
    AnimatedStadium stadium(everyClip);
    // Past the first ball, shot, result, zoom and fade, so every restart has happened once.
    for (int i = 0; i < 600; ++i)
        stadium.frame();
    // Taken after the 600 warm-up frames, ten seconds of play, so that building the stadium is
    // left out of the count.
    const std::uint64_t before = zorvath_bench::allocationCount();
    std::uint64_t frames = 0;
    std::uint64_t allocatingFrames = 0;
    for (auto _ : state) {
        const std::uint64_t start = zorvath_bench::allocationCount();
        stadium.frame();
        // Adds one for a frame however many allocations it makes, so the average is the share of
        // frames that allocate: 30 such frames in 600 report 0.05.
        allocatingFrames += zorvath_bench::allocationCount() != start ? 1 : 0;
        ++frames;
    }
    // Captures frames by value, so it must stay after the loop, when the total is final.
    const auto perFrame = [frames](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count) / static_cast<double>(frames));
    };
    state.counters["allocs/frame"] = perFrame(zorvath_bench::allocationCount() - before);
    // Only frames that start something (a ball, a result, a fade) allocate: the display tree's
    // insertions and removals, and the vector clips' poses.
    state.counters["allocating frames"] = perFrame(allocatingFrames);
}

void BM_SceneAnimatorsSteadyPlayFrame(benchmark::State& state)
{
    runFrames(state, false);
}
BENCHMARK(BM_SceneAnimatorsSteadyPlayFrame)->Unit(benchmark::kMicrosecond);

void BM_SceneAnimatorsBusyFrame(benchmark::State& state)
{
    runFrames(state, true);
}
BENCHMARK(BM_SceneAnimatorsBusyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
