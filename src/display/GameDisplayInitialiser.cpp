/*
 * Builds the parts of a GameDisplay one step per frame event, which spreads the work over many
 * frames. initialise() loads the layout art, queues the art to be pre-rendered and lists the steps
 * with the keys each takes; onFrame() then runs them in order and reports completion. A key ties
 * three places together: queueArt() files art under it, a step's takes list announces it, and the
 * build method takes it from the queue, so it must be spelt alike in all three. Placements come
 * from the layout in native units and are multiplied by the scale.
 */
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
#include "display/StatsScreen.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/ClipAnimation.h"
#include "engine/display/ClipRenderedAhead.h"
#include "engine/display/FramePacking.h"
#include "engine/display/StillRenderedAhead.h"
#include "platform/Error.h"
#include "platform/TimelineClip.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace zorvath {

namespace {

constexpr double MACHINE_FRAME_RATE = 30;
constexpr double SHOT_FRAME_RATE = 48;
constexpr double STANCE_FRAME_RATE = 24;
constexpr double SWAP_FRAME_RATE = 15;
// The backgrounds that are the plain stadium with a piece drawn over it, and the piece's art.
constexpr std::array<std::pair<const char*, const char*>, 2> BACKGROUND_OVERS { {
    { "spotlights", "Spotlights" },
    { "blackout", "Blackout" },
} };

// The prefix keeps two queue entries apart: "spotlights" names both a background and a lighting
// overlay, so the background is filed as "background spotlights" and the overlay as plain
// "spotlights".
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

// Each name is at once the art symbol, the queue key, the key in a step's takes and the name the
// batsman's frames are stored under. Each row also adds a build step: these nine and eleven others
// make the twenty of STEPS, so a new row needs a new STEPS.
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
    // The kind is checked before release(), so on a mismatch the object is still owned and is
    // freed as the exception leaves. A null object fails the same test.
    if (dynamic_cast<T*>(object.get()) == nullptr)
        throw platform::Error("the art symbol " + std::string(symbol) + " is not of the kind the scene needs");
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

platform::DisplayObject& child(const platform::DisplayObject& parent, std::string_view name)
{
    // An object that is no container and a container without the child end in the same exception,
    // so callers use the reference unchecked. The parent still owns it, so it is good only while
    // the parent lives.
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&parent);
    platform::DisplayObject* found = container != nullptr ? container->getChildByName(name) : nullptr;
    if (found == nullptr)
        throw platform::Error("the art lacks its child " + std::string(name));
    return *found;
}

// The first object at or beneath `parent` that `match` accepts.
template <typename Object, typename Match> Object* findFirst(Object& parent, const Match& match)
{
    // The parent itself is tested first, then each child's whole subtree in child order, so a deep
    // match under an early child wins over a shallow one in a later sibling.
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

// The stage in the units of an object scaled to `scale` at the centre of the display, which
// stands at its offset on the stage.
platform::Rect stageAboutCentre(double scale)
{
    // A point at local x lies on the stage at displayOffset.x + centre.x + x * scale, so the
    // stage's left edge is where that sum is zero. With offset 100, centre 500, scale 2 and a
    // stage 1200 wide, the rectangle starts at -300 and is 600 wide.
    return platform::Rect { -(ScreenSize::displayOffset.x + ScreenSize::centre.x) / scale,
        -(ScreenSize::displayOffset.y + ScreenSize::centre.y) / scale, ScreenSize::stageWidth / scale,
        ScreenSize::stageHeight / scale };
}

} // namespace

GameDisplayInitialiser::GameDisplayInitialiser(engine::FramePacking& framePacking, int renderThreads)
    : packing(framePacking)
    , queue(framePacking, renderThreads)
{ }

GameDisplayInitialiser::~GameDisplayInitialiser()
{
    // display is null until initialise() has run. After that the subscription must go before the
    // builder does, or the next frame event would call a destroyed object; this covers a builder
    // dropped half way through the build.
    if (display != nullptr)
        display->enterFrame().remove(this, &GameDisplayInitialiser::onFrame);
}

void GameDisplayInitialiser::initialise(
    GameDisplay& target, platform::Signal<double>& fixedTick, engine::SoundManager& sounds)
{
    // The display and the tick are kept by address and used by later steps, so both must live
    // until the build is over, and the display until the builder is gone.
    display = &target;
    tick = &fixedTick;
    soundManager = &sounds;
    scale = ScreenSize::scale;
    // Only read, for the positions and scales of its children; it stays in a member because steps
    // on later frames look places up in it too.
    layout = create("GameLayout");

    display->varidovuze = std::make_unique<VaridovuzeAnimator>(fixedTick, sounds, packing);
    display->stadium = std::make_unique<Stadium>(fixedTick, sounds, packing);
    display->batsman = std::make_unique<BatsmanAnimator>(fixedTick, sounds, packing);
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
    // Order matters at both ends: the plain background comes first, since the second step's images
    // are drawn over it, and the machine's init() comes last, after the steps that fill its pitch
    // lines, lights, face, body, meter, bulge and funnel.
    steps = {
        { [this] { buildBackgrounds(); }, {} },
        std::move(pitchLines),
        { [this] { buildRunwayLights(); }, { "PitchLineLights" } },
        { [this] { buildTvs(); }, {} },
        { [this] { buildOverlays(); }, {} },
        { [this] { buildMachineFace(); }, { FACE_SEQUENCES.begin(), FACE_SEQUENCES.end() } },
        { [this] { buildMeterBulgeFunnel(); }, { "VaridovuzeMeter", "VaridovuzeBulge", "VaridovuzeFunnel" } },
    };
    // The init capture copies the pointer into the closure; it points at a string literal, so it
    // is still good when the step runs on a later frame.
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
    // Entry i lists the keys of step i, and beginStep() is given the same index; steps without
    // pre-rendered art keep an empty entry so that the numbering holds.
    std::vector<std::vector<std::string>> takes;
    for (const Step& step : steps)
        takes.push_back(step.takes);
    queue.schedule(takes);
    nextStep = 0;
    display->enterFrame().add(this, &GameDisplayInitialiser::onFrame);
}

void GameDisplayInitialiser::onFrame()
{
    if (nextStep < steps.size()) {
        queue.beginStep(nextStep, std::chrono::steady_clock::now());
        // The index moves on before the step's body runs, so a step that throws is not run again
        // on the next event.
        steps[nextStep++].run();
        // Comes after the step: the background pieces need the plain bitmap that the first step
        // sets, and rendering them before it would throw.
        queue.renderAhead();
        return;
    }
    // Reached once nextStep equals the number of steps. Unsubscribing before the dispatch keeps
    // later frame events from sending complete again.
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
        queue.queueStill(backgroundKey(name), std::move(piece), [this](const platform::DisplayObject& art) {
            // This runs when the queue renders the still, not here, and reads the builder's
            // plainBackground; the check turns a wrong order into an error in place of a null
            // dereference.
            if (!plainBackground)
                throw platform::Error("a background was to be drawn over the plain one before it was rendered");
            engine::BitmapFrames frames(
                { engine::BitmapFrame(0, StadiumBackgrounds::renderOver(*plainBackground, art), 0, 0) });
            frames.packed = true;
            return frames;
        });
    }
    // Wraps a symbol in a factory, so the art is created when the factory is called, and each call
    // yields an object of its own.
    auto making = [](const char* symbol) { return [symbol] { return create(symbol); }; };
    queue.queueClip("PitchLineLights", making("PitchLineLights"), MACHINE_FRAME_RATE, scale, scale);
    const std::array<const platform::ColorTransform*, 3> tints {
        &Constant::COLOR_TRANSFORM_BOWLO_SLOW,
        &Constant::COLOR_TRANSFORM_BOWLO_MEDIUM,
        &Constant::COLOR_TRANSFORM_BOWLO_FAST,
    };
    const std::array<const char*, 4> faces { "VaridovuzeFace", "VaridovuzeFaceBlackout", "VaridovuzeFaceClosing",
        "VaridovuzeFaceOpening" };
    // The names run through three tints per face, so i / 3 picks the face and i % 3 the tint. For
    // i = 7, "closingmedium", that gives faces[2], "VaridovuzeFaceClosing", and tints[1], the
    // medium one. Reordering FACE_SEQUENCES would break this pairing without an error.
    for (std::size_t i = 0; i < FACE_SEQUENCES.size(); ++i) {
        // The closure copies the symbol and the tint's address rather than referring to the local
        // arrays, which are gone once this method returns.
        auto face = [symbol = faces[i / tints.size()], tint = tints[i % tints.size()]] {
            auto art = create(symbol);
            if (platform::DisplayObject* eye = findNamed(*art, "eyeColour"))
                eye->setColorTransform(*tint);
            return art;
        };
        queue.queueClip(FACE_SEQUENCES[i], face, MACHINE_FRAME_RATE, scale * inner.scaleX() * facePlace.scaleX(),
            scale * inner.scaleY() * facePlace.scaleY());
    }
    queue.queueClip(
        "VaridovuzeMeter", making("VaridovuzeMeter"), MACHINE_FRAME_RATE, body.scaleX() * scale, body.scaleY() * scale);
    queue.queueClip("VaridovuzeBulge", making("VaridovuzeBulge"), MACHINE_FRAME_RATE, scale, scale);
    queue.queueClip("VaridovuzeFunnel", making("VaridovuzeFunnel"), MACHINE_FRAME_RATE, scale, scale);
    // The batsman's frames are the largest art kept, shown one at a time: the shots and the wave
    // are kept compressed, decoded as each frame is shown; the stance, played every ball, is not.
    for (const auto& [name, frameRate] : BATSMAN_ANIMATIONS) {
        // The string_view makes this a comparison of text; two const char* would compare
        // addresses.
        const auto form = std::string_view(name) == "Stance" ? engine::FramePacking::Form::pieces
                                                             : engine::FramePacking::Form::compressed;
        queue.queueClip(
            name, making(name), frameRate, batsmanPlace.scaleX() * scale, batsmanPlace.scaleY() * scale, form);
    }
    queue.queueClip(
        "Stumps", making("Stumps"), MACHINE_FRAME_RATE, stumpsPlace.scaleX() * scale, stumpsPlace.scaleY() * scale);
    for (const auto& [name, symbol] : LIGHTING_ART) {
        // The scale is copied into the closure, so this render does not reach back into the
        // builder as the background stills do.
        queue.queueStill(name, create(symbol), [scale = scale](const platform::DisplayObject& art) {
            return engine::BitmapFrames({ engine::convertDisplayObjectToBitmap(art, scale, scale) });
        });
    }
    queue.queueClip("Praco", making("Praco"), MACHINE_FRAME_RATE, scale, scale);
}

void GameDisplayInitialiser::buildBackgrounds()
{
    // "spotlights" and "blackout" are the plain stadium with a piece over it: the stadium is
    // rendered once, and each piece is drawn over a copy of it ahead, for the next step.
    const auto plain = create("Background");
    StadiumBackgrounds& background = display->stadium->background;
    background.prepareClips({ { "plain", plain.get() } });
    // Shares the rendered bitmap with the queued background stills, which need it until
    // finishBackgrounds() lets it go.
    plainBackground = background.image("plain");
    // The display stands at displayOffset on the stage, so moving the layer back by that much puts
    // its origin on the stage's corner.
    background.setX(-ScreenSize::displayOffset.x);
    background.setY(-ScreenSize::displayOffset.y);
}

void GameDisplayInitialiser::finishBackgrounds()
{
    for (const auto& [name, symbol] : BACKGROUND_OVERS)
        display->stadium->background.prepareImage(name, queue.take(backgroundKey(name)).frames.front().bitmapData);
    // Both pieces have been taken by now, so neither still needs the plain bitmap; releasing it
    // before they were rendered would make their closures throw.
    plainBackground.reset();
}

void GameDisplayInitialiser::buildPitchLines()
{
    engine::BitmapSprite& pitchLines = display->varidovuze->pitchLines;
    pitchLines.init(*create("PitchLines"), scale, scale, packing);
    pitchLines.setX(ScreenSize::centre.x);
    pitchLines.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::buildRunwayLights()
{
    engine::BitmapAnimation& lights = display->varidovuze->runwayLights;
    lights.prepareFrames(queue.take("PitchLineLights"));
    lights.setX(ScreenSize::centre.x);
    lights.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::buildTvs()
{
    // The scale goes into the rendering here, so the sprite itself is left unscaled, unlike the TV
    // images below, which are scaled as objects.
    auto frame = [this](std::string_view symbol) {
        auto sprite = std::make_unique<engine::BitmapSprite>();
        sprite->init(*create(symbol), scale, scale, packing);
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
    // The display takes ownership first, so the clip outlives this call, while the animation is
    // prepared from a reference to it.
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
    // The rectangle is in the tiers' own units, which is right only for an object with this scale
    // at this place; the three lines must change together. The searchlights below follow the same
    // rule.
    display->tiers = std::make_unique<AnimatedTiers>(*tick, stageAboutCentre(scale));
    scaleTo(*display->tiers, scale);
    placeAtCentre(*display->tiers);

    const platform::DisplayObject& sightPlace = child(*layout, "sightscreen");
    display->sightScreen = std::make_unique<engine::BitmapSprite>();
    display->sightScreen->init(*create("SightScreen"), scale, scale, packing);
    display->sightScreen->setX(sightPlace.x() * scale);
    display->sightScreen->setY(sightPlace.y() * scale);

    // The safe area's left edge on screen, whatever part of the art the screen cuts off.
    const double leftX
        = (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2 - std::min(0.0, ScreenSize::displayOffset.x);
    // With a display 2000 wide, a safe width of 1600 and an offset of -100, leftX is 200 + 100 =
    // 300 and rightX is 1900. A positive offset adds nothing, which leaves 200 and 1800.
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
    display->searchlights = std::make_unique<SearchlightAnimator>(*tick, stageAboutCentre(scale));
    scaleTo(*display->searchlights, scale);
    placeAtCentre(*display->searchlights);
    display->searchlights->showNothing();

    const double swapX = ScreenSize::centre.x;
    const double swapY = ScreenSize::displayOffset.y;
    // Large glows and bolts: drawn live they take several frames' time each at 2160p.
    auto swapClip = [&](std::string_view symbol) {
        // The factory holds a string_view, not a copy of the text, so swapClip must be given
        // string literals or other text that outlasts the animation.
        auto animation = std::make_unique<engine::ClipRenderedAhead>(
            *tick, [symbol] { return createAs<platform::TimelineClip>(symbol); }, SWAP_FRAME_RATE);
        scaleTo(*animation, scale);
        animation->setX(swapX);
        animation->setY(swapY);
        animation->showNothing();
        return animation;
    };
    display->removePlayer1 = swapClip("RemovePlayer1");
    display->removePlayer2 = swapClip("RemovePlayer2");
    display->addPlayer1 = swapClip("AddPlayer1");
    display->addPlayer2 = swapClip("AddPlayer2");

    const platform::DisplayObject& shadowPlace = child(*layout, "batsmanshadow");
    display->batsmanshadow = std::make_unique<engine::BitmapSprite>();
    display->batsmanshadow->init(
        *create("BatsmanShadow"), shadowPlace.scaleX() * scale, shadowPlace.scaleY() * scale, packing);
    display->batsmanshadow->setX(shadowPlace.x() * scale);
    display->batsmanshadow->setY(shadowPlace.y() * scale);
}

void GameDisplayInitialiser::buildMachineFace()
{
    const platform::DisplayObject& body = child(*layout, "varidovuze");
    const platform::DisplayObject& inner = child(body, "varidovuze");
    const platform::DisplayObject& facePlace = child(inner, "face");
    VaridovuzeAnimator& machine = *display->varidovuze;

    // Resolves the nested places by hand, from the inside out. With face x 4, inner x 10 and scale
    // 0.5, body x 100 and scale 2, and a screen scale of 2: 10 + 4 * 0.5 = 12, 100 + 12 * 2 = 124,
    // and 124 * 2 = 248. Rotation is not taken into account.
    machine.face.setX((body.x() + (inner.x() + facePlace.x() * inner.scaleX()) * body.scaleX()) * scale);
    machine.face.setY((body.y() + (inner.y() + facePlace.y() * inner.scaleY()) * body.scaleY()) * scale);

    for (const char* name : FACE_SEQUENCES)
        machine.face.prepareFrames(name, queue.take(name));

    const auto bodyArt = create("Varidovuze");
    // This changes a separate instance of the art, not the layout. The cast to a reference throws
    // std::bad_cast if the inner part is no container.
    auto& bodyInner = dynamic_cast<platform::DisplayObjectContainer&>(child(*bodyArt, "varidovuze"));
    // The face goes before the body is rendered; otherwise a still face would be drawn into the
    // body's bitmap besides the animated one.
    bodyInner.removeChild(child(bodyInner, "face"));
    machine.varidovuze.init(*bodyArt, body.scaleX() * scale, body.scaleY() * scale, packing);
    machine.varidovuze.setX(body.x() * scale);
    machine.varidovuze.setY(body.y() * scale);
}

void GameDisplayInitialiser::buildMeterBulgeFunnel()
{
    const platform::DisplayObject& body = child(*layout, "varidovuze");
    VaridovuzeAnimator& machine = *display->varidovuze;
    for (auto [part, symbol] : { std::pair { &machine.meter, "VaridovuzeMeter" },
             std::pair { &machine.bulge, "VaridovuzeBulge" }, std::pair { &machine.funnel, "VaridovuzeFunnel" } }) {
        part->prepareFrames(queue.take(symbol));
        part->setX(body.x() * scale);
        part->setY(body.y() * scale);
    }
}

void GameDisplayInitialiser::buildBatsmanAnimation(const char* name)
{
    display->batsman->prepareFrames(name, queue.take(name));
}

void GameDisplayInitialiser::buildStumps()
{
    const platform::DisplayObject& place = child(*layout, "stumps");
    display->stumps = std::make_unique<engine::BitmapAnimation>(*tick, packing);
    display->stumps->prepareFrames(queue.take("Stumps"));
    display->stumps->setX(place.x() * scale);
    display->stumps->setY(place.y() * scale);
    // Set after prepareFrames(), so that the label has frames to show.
    display->stumps->showLabel("restore");
}

void GameDisplayInitialiser::buildLighting()
{
    StadiumLighting& lighting = display->stadium->lighting;
    // Each overlay was queued as a single frame, so front() is the whole result, and its contents
    // are moved on rather than copied.
    for (const auto& [name, symbol] : LIGHTING_ART)
        lighting.prepareImage(name, std::move(queue.take(name).frames.front()));
    lighting.setX(ScreenSize::centre.x);
    lighting.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::renderMenuBackgroundAhead()
{
    // The menu's texts laid out and drawn once: their fonts are ready when the front screen comes.
    StatsScreen::readyFonts();
    display->menuBackground = StatsScreen::renderBackgroundAhead();
}

void GameDisplayInitialiser::buildPraco()
{
    display->praco = std::make_unique<engine::BitmapAnimation>(*tick, packing);
    // The scale is already in these frames from queueArt(), and no position is set here, unlike
    // for the stumps.
    display->praco->prepareFrames(queue.take("Praco"));
}

} // namespace zorvath
