/*
 * Shows the TV's picture as layers: a background at the bottom, which is a still or one of two
 * faces, a score result just above it and a smash overlay added on top. One run at a time, either
 * a result or a face sequence, is driven by step from the tick, which turns elapsed time into a
 * frame and sends animationComplete at the end. The smash has its own time and handler, so it
 * plays alongside a run. Call init before anything else, since the other methods use the records
 * it fills.
 */
#include "display/TVAnimator.h"

#include "config/Constant.h"
#include "config/Strokes.h"
#include "display/FrameAtTime.h"
#include "platform/Error.h"

#include <algorithm>

namespace zorvath {

namespace {

// The cast gives null both for a missing child and for one that is no timeline clip, so both
// throw.
platform::TimelineClip& namedClip(const platform::DisplayObjectContainer& parent, std::string_view name)
{
    auto* clip = dynamic_cast<platform::TimelineClip*>(parent.getChildByName(name));
    if (clip == nullptr)
        throw platform::Error("the TV art lacks its clip \"" + std::string(name) + "\"");
    return *clip;
}

// The first frame after `frame` that starts a label, or the clip's last frame.
int sectionEnd(const platform::TimelineClip& clip, int frame)
{
    // With labels on frames 1, 10 and 20 of a 30-frame clip, frame 10 gives 20 and frame 20 gives
    // 30.
    int end = clip.totalFrames();
    for (const auto& label : clip.currentLabels()) {
        if (label.frame > frame)
            end = std::min(end, label.frame);
    }
    return end;
}

constexpr std::string_view EYE_COLOUR = "eyeColour";

// The eye's colour at a speed, none for a speed that keeps it.
const platform::ColorTransform* eyeTint(int speed)
{
    switch (speed) {
    case Constant::SPEED_FAST:
        return &Constant::COLOR_TRANSFORM_BOWLO_FAST;
    case Constant::SPEED_MEDIUM:
        return &Constant::COLOR_TRANSFORM_BOWLO_MEDIUM;
    case Constant::SPEED_SLOW:
        return &Constant::COLOR_TRANSFORM_BOWLO_SLOW;
    default:
        return nullptr;
    }
}

// The frame a label starts on.
int labelFrame(const platform::TimelineClip& clip, std::string_view label)
{
    for (const auto& frameLabel : clip.currentLabels()) {
        if (frameLabel.name == label)
            return frameLabel.frame;
    }
    throw platform::Error("the TV art lacks its frame label \"" + std::string(label) + "\"");
}

// Null for a code without artwork of its own; selectResult then leaves the score holder on the
// frame it has.
const char* scoreLabel(int code)
{
    switch (code) {
    case 2:
        return "two";
    case 3:
        return "three";
    case 4:
        return "four";
    case 6:
        return "six";
    case Strokes::RESULT_OUT_CODE:
        return "out";
    default:
        return nullptr;
    }
}

} // namespace

TVAnimator::TVAnimator(platform::Signal<double>& tickSignal)
    : tick(tickSignal)
{ }

void TVAnimator::init(Art sideArt)
{
    art = std::move(sideArt);
    setMouseEnabled(false);
    setMouseChildren(false);
    expression = Constant::BOWLO_FRAME_STRAIGHT;
    statics.emplace(*art.statics, FRAME_RATE);
    redNumbers.emplace(*art.redNumbers, FRAME_RATE);
    goldNumbers.emplace(*art.goldNumbers, FRAME_RATE);
    // A face record pairs the inner face clip, which holds expressions and eye frames, with the
    // whole art around it, which holds the zoom. The sequences move one or the other.
    varidovuzePlain.emplace(namedClip(*art.varidovuzePlain, "face"), FRAME_RATE, art.varidovuzePlain.get());
    varidovuzeBlack.emplace(namedClip(*art.varidovuzeBlack, "face"), FRAME_RATE, art.varidovuzeBlack.get());
    smashOverlay.emplace(*art.smashOverlay, FRAME_RATE);
    // The face art's frames only move, fade and hide its parts.
    plainPicture.emplace(*art.varidovuzePlain, *varidovuzePlain->clip, true);
    // The twin is handed over for good, leaving the art's own pointer empty.
    if (art.varidovuzePlainTwin)
        plainPicture->setTwin(std::move(art.varidovuzePlainTwin), std::string(EYE_COLOUR));
    blackPicture.emplace(*art.varidovuzeBlack, *varidovuzeBlack->clip, true);
    for (auto* record : { &*varidovuzePlain, &*varidovuzeBlack }) {
        faceArt(*record).gotoAndStop(1);
        // Going to the current frame stops the clip without moving it.
        record->clip->gotoAndStop(record->clip->currentFrame());
    }
    redNumbers->clip->gotoAndStop(1);
    goldNumbers->clip->gotoAndStop(1);
    // Points into the optional filled above, so the record must stay in place while the face is in
    // force.
    varidovuze = &*varidovuzePlain;
}

// Plays the layer from its first frame; stepResult takes it off and sends the signal on its last
// one.
void TVAnimator::showScore(int code, bool golden)
{
    startRun(Run::AnimatedResult);
    selectResult(code, golden);
    animation->clip->gotoAndStop(1);
}

// Holds the layer on its still frame while the run only counts time, ending after one second.
void TVAnimator::showScoreStaticTimed(int code, bool golden)
{
    startRun(Run::TimedResult);
    selectResult(code, golden);
    animation->clip->gotoAndStop("static");
}

// Without a run nothing times the result, so it stays until another call takes it off, and no
// signal follows.
void TVAnimator::showScoreStatic(int code, bool golden)
{
    stopRun();
    selectResult(code, golden);
    animation->clip->gotoAndStop("static");
}

// A timed result keeps its one-second step, so its signal still comes.
void TVAnimator::removeScore()
{
    if (run == Run::AnimatedResult)
        stopRun();
    takeResultOff();
}

void TVAnimator::showStatic(std::string_view label)
{
    // Replacing a face this way also ends a face sequence under way: stepFace finds another
    // background on the next tick and stops without a signal.
    setBackground(*statics);
    statics->clip->gotoAndStop(std::string(label));
}

void TVAnimator::showVaridovuze()
{
    setBackground(*varidovuze);
    varidovuze->clip->gotoAndStop(expression);
}

void TVAnimator::setVaridovuzeExpression(std::string_view label)
{
    // Setting the same expression again must not move the clip, which may be in the middle of
    // closing or opening the eye.
    if (expression == label)
        return;
    expression = label;
    varidovuze->clip->gotoAndStop(expression);
}

void TVAnimator::setVaridovuzeSpeed(int speed)
{
    // The speed is kept because the other face needs the same tint when it comes into force.
    bowloSpeed = speed;
    tintEye();
}

void TVAnimator::gotoBlackout()
{
    putFaceInForce(*varidovuzeBlack);
}

void TVAnimator::restoreFromBlackout()
{
    putFaceInForce(*varidovuzePlain);
}

void TVAnimator::putFaceInForce(engine::ClipAndFrameRate& face)
{
    if (varidovuze == &face)
        return;
    // This must compare against the old face, before the pointer changes. While a still is up only
    // the pointer changes, and showVaridovuze brings the new face in later.
    if (background == varidovuze) {
        setBackground(face);
        face.clip->gotoAndStop(expression);
    }
    varidovuze = &face;
    tintEye();
}

void TVAnimator::bowloZoomIn()
{
    startFaceSequence(Run::ZoomIn);
}

void TVAnimator::bowloZoomOut()
{
    startFaceSequence(Run::ZoomOut);
}

void TVAnimator::bowloCloseEye()
{
    startFaceSequence(Run::CloseEye);
}

void TVAnimator::bowloOpenEye()
{
    startFaceSequence(Run::OpenEye);
}

// Starts from frame 1 with its own clock, leaves a running result or face sequence alone, and
// sends no signal when it is over.
void TVAnimator::smashTv()
{
    addChild(*smashOverlay->container);
    smashTotalFrames = smashOverlay->clip->totalFrames();
    smashTime = 0;
    smashOverlay->clip->gotoAndStop(1);
    tick.add(this, &TVAnimator::stepSmash);
}

// Ends both clocks, takes the result and smash layers off and rewinds both faces. The background
// stays up, except that a black face gives way to the plain one, and the last speed is kept.
void TVAnimator::reset()
{
    stopRun();
    // An opening cut short leaves no pictures being made or kept past the budget.
    plainPicture->releaseAhead();
    takeResultOff();
    tick.remove(this, &TVAnimator::stepSmash);
    if (smashOverlay->container->parent() == this)
        removeChild(*smashOverlay->container);
    restoreFromBlackout();
    expression = Constant::BOWLO_FRAME_STRAIGHT;
    for (auto* record : { &*varidovuzePlain, &*varidovuzeBlack }) {
        faceArt(*record).gotoAndStop(1);
        record->clip->gotoAndStop(expression);
    }
}

platform::DisplayObject* TVAnimator::backgroundArt() const
{
    if (numChildren() == 0)
        return nullptr;
    platform::DisplayObject* back = getChildAt(0);
    // A face is on display through its picture view, so callers are given the art behind that
    // view.
    if (auto* picture = dynamic_cast<TvPictureView*>(back))
        return &picture->art();
    return back;
}

void TVAnimator::selectResult(int code, bool golden)
{
    engine::ClipAndFrameRate& layer = golden ? *goldNumbers : *redNumbers;
    // Switching between red and gold takes the other layer off first, so the two are not up
    // together. The same layer again is just restarted.
    if (animation != &layer) {
        takeResultOff();
        // Index 1 is right above the background; with no children yet the index falls to 0, as 1
        // would lie past the end.
        addChildAt(*layer.container, std::min(1, numChildren()));
        animation = &layer;
    }
    totalFrames = layer.clip->totalFrames();
    animationTime = 0;
    if (const char* label = scoreLabel(code))
        namedClip(*layer.clip, "scoreHolder").gotoAndStop(label);
}

void TVAnimator::takeResultOff()
{
    if (animation == nullptr)
        return;
    if (animation->container->parent() == this)
        removeChild(*animation->container);
    animation = nullptr;
}

void TVAnimator::setBackground(engine::ClipAndFrameRate& record)
{
    if (background == &record)
        return;
    // The old background goes first, so the new one takes index 0 and stays below the other
    // layers.
    if (background != nullptr && shown(*background).parent() == this)
        removeChild(shown(*background));
    addChildAt(shown(record), 0);
    background = &record;
}

void TVAnimator::startRun(Run next)
{
    // Stopping comes first because it resets the run to None, which would wipe a value set
    // earlier.
    stopRun();
    run = next;
    tick.add(this, &TVAnimator::step);
}

void TVAnimator::stopRun()
{
    tick.remove(this, &TVAnimator::step);
    run = Run::None;
}

void TVAnimator::startFaceSequence(Run sequence)
{
    // A result under way leaves the screen with its run.
    if (run == Run::AnimatedResult || run == Run::TimedResult)
        takeResultOff();
    // The face in force is put up even when a still was showing, so a sequence can start from
    // either.
    setBackground(*varidovuze);
    platform::TimelineClip& container = faceArt(*varidovuze);
    platform::TimelineClip& faceClip = *varidovuze->clip;
    // Zooms move the whole art and the eye sequences move the face inside it; the frame counts and
    // times below belong to whichever is moved.
    platform::TimelineClip* moved = &container;
    switch (sequence) {
    case Run::ZoomIn:
    case Run::ZoomOut:
        faceClip.gotoAndStop(expression);
        container.gotoAndStop(sequence == Run::ZoomIn ? "zoomIn" : "zoomOut");
        break;
    case Run::CloseEye:
        faceClip.gotoAndStop(std::string(Constant::BOWLO_FRAME_CLOSING));
        moved = &faceClip;
        break;
    default:
        faceClip.gotoAndStop(std::string(Constant::BOWLO_FRAME_CLOSED));
        moved = &faceClip;
        break;
    }
    totalFrames = moved->totalFrames();
    // The clock starts at the time of the frame already reached, so the first step goes on from
    // there: at 30 frames a second, frame 16 gives 15 / 30 = 0.5 seconds.
    animationTime = (moved->currentFrame() - 1) / FRAME_RATE;
    // Opening the eye runs to the end of the clip, past labels in between, while the others stop
    // where the next label starts.
    sequenceEnd = sequence == Run::OpenEye ? totalFrames : sectionEnd(*moved, moved->currentFrame());
    if (sequence == Run::CloseEye && expression == Constant::BOWLO_FRAME_CLOSED) {
        // Already shut, as the machine's eye is: it ends on the next step without opening.
        faceClip.gotoAndStop(std::string(Constant::BOWLO_FRAME_CLOSED));
        animationTime = (sequenceEnd - 1) / FRAME_RATE;
    }
    startRun(sequence);
}

void TVAnimator::step(double seconds)
{
    animationTime += seconds;
    switch (run) {
    case Run::AnimatedResult:
    case Run::TimedResult:
        stepResult();
        break;
    // A tick that arrives with no run set just takes the handler off again.
    case Run::None:
        stopRun();
        break;
    default:
        stepFace();
        break;
    }
}

void TVAnimator::stepResult()
{
    if (run == Run::AnimatedResult) {
        // The frame follows from the total time, so a long tick skips frames instead of slowing
        // the animation.
        const int frame = frameAtTime(animationTime, FRAME_RATE, totalFrames);
        if (animation != nullptr)
            animation->clip->gotoAndStop(frame);
        if (frame < totalFrames)
            return;
    } else if (animationTime < 1) {
        return;
    }
    // The run and its layer are cleared before the signal, so a listener can start the next result
    // or sequence at once without having it undone here.
    stopRun();
    takeResultOff();
    animationComplete.dispatch();
}

void TVAnimator::stepFace()
{
    // A sequence plays on the plain face only. A still or the black face in its place ends the
    // run, and animationComplete is not sent.
    if (background != &*varidovuzePlain) {
        stopRun();
        return;
    }
    // Copied because stopRun sets the run to None, while the checks below still need to know which
    // sequence ended.
    const Run sequence = run;
    const bool zoom = sequence == Run::ZoomIn || sequence == Run::ZoomOut;
    platform::TimelineClip& moved = zoom ? faceArt(*varidovuze) : *varidovuze->clip;
    const int frame = frameAtTime(animationTime, FRAME_RATE, totalFrames);
    moved.gotoAndStop(frame);
    if (frame < sequenceEnd)
        return;
    stopRun();
    // A long tick may carry the clip past the end of its section, so it is set on the resting
    // frame explicitly: the freeze, the closed eye or the current expression. A zoom out stays
    // where it got to.
    if (sequence == Run::ZoomIn)
        moved.gotoAndStop("freeze");
    else if (sequence == Run::CloseEye)
        moved.gotoAndStop(std::string(Constant::BOWLO_FRAME_CLOSED));
    else if (sequence == Run::OpenEye)
        moved.gotoAndStop(expression);
    // The opening's pictures made ahead are all shown by the end of its zoom out.
    if (sequence == Run::ZoomOut)
        plainPicture->releaseAhead();
    animationComplete.dispatch();
}

void TVAnimator::stepSmash(double seconds)
{
    smashTime += seconds;
    const int frame = frameAtTime(smashTime, FRAME_RATE, smashTotalFrames);
    smashOverlay->clip->gotoAndStop(frame);
    if (frame < smashTotalFrames)
        return;
    tick.remove(this, &TVAnimator::stepSmash);
    if (smashOverlay->container->parent() == this)
        removeChild(*smashOverlay->container);
}

// Meant for the two face records only, whose container is the whole face art given in init; the
// cast itself checks nothing.
platform::TimelineClip& TVAnimator::faceArt(const engine::ClipAndFrameRate& record) const
{
    return static_cast<platform::TimelineClip&>(*record.container);
}

// Records are told apart by address. The faces go on display as their picture views and the rest
// as their own container, so adding and removing must both go through here.
platform::DisplayObject& TVAnimator::shown(const engine::ClipAndFrameRate& record)
{
    if (&record == &*varidovuzePlain)
        return *plainPicture;
    if (&record == &*varidovuzeBlack)
        return *blackPicture;
    return *record.container;
}

// Tints only the face in force. A speed without a tint leaves the colour as it is, and so does a
// frame that lacks the eye.
void TVAnimator::tintEye()
{
    const platform::ColorTransform* tint = eyeTint(bowloSpeed);
    if (tint == nullptr)
        return;
    if (auto* eye = varidovuze->clip->getChildByName(EYE_COLOUR))
        eye->setColorTransform(*tint);
}

// Lists every pose of the zoom in, eye closing, eye opening and zoom out, and hands them to the
// plain picture to make. It only reads the clips, so what is on display does not move, and a
// missing label throws before any pose is handed over.
void TVAnimator::makeOpeningAhead(int speed, std::optional<std::string_view> closingExpression)
{
    const platform::TimelineClip& container = faceArt(*varidovuzePlain);
    const platform::TimelineClip& face = *varidovuzePlain->clip;
    const platform::DisplayObject* eye = face.getChildByName(EYE_COLOUR);
    const platform::ColorTransform tintNow = eye != nullptr ? eye->colorTransform() : platform::ColorTransform {};
    const platform::ColorTransform* next = eyeTint(speed);
    // A speed without a tint of its own keeps the present colour, as tintEye does.
    const platform::ColorTransform tintNext = next != nullptr ? *next : tintNow;
    const int facing = labelFrame(face, expression);
    // The expression may change before the zoom out; without one given, the current expression is
    // used for it too.
    const int closingFacing = labelFrame(face, closingExpression.value_or(expression));
    const int zoomIn = labelFrame(container, "zoomIn");
    const int freeze = labelFrame(container, "freeze");
    const int zoomOut = labelFrame(container, "zoomOut");
    const int closing = labelFrame(face, Constant::BOWLO_FRAME_CLOSING);
    const int closed = labelFrame(face, Constant::BOWLO_FRAME_CLOSED);

    // In the order they are shown.
    std::vector<TvPictureView::Pose> poses;
    // The end frame is included because stepFace shows it too: from 2 to a next label on 12 makes
    // 11 poses.
    for (int frame = zoomIn; frame <= sectionEnd(container, zoomIn); ++frame)
        poses.push_back({ frame, facing, tintNow });
    for (int frame = closing; frame <= closed; ++frame)
        poses.push_back({ freeze, frame, tintNow });
    // The closed frame comes a second time, now in the next speed's colour, since the tint changes
    // while the eye is shut.
    for (int frame = closed; frame <= face.totalFrames(); ++frame)
        poses.push_back({ freeze, frame, tintNext });
    // The eye open, as it shows unless the zoom out follows at once.
    poses.push_back({ freeze, facing, tintNext });
    for (int frame = zoomOut; frame <= sectionEnd(container, zoomOut); ++frame)
        poses.push_back({ frame, closingFacing, tintNext });
    plainPicture->makeAhead(std::move(poses));
}

} // namespace zorvath
