#include "display/GameDisplayInitialiser.h"

#include "art/ArtCatalogue.h"
#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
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
#include "engine/display/BitmapSprite.h"
#include "engine/display/ClipAnimation.h"
#include "platform/Error.h"
#include "platform/TimelineClip.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

namespace zorvath {

namespace {

constexpr double MACHINE_FRAME_RATE = 30;
constexpr double SHOT_FRAME_RATE = 48;
constexpr double STANCE_FRAME_RATE = 24;
constexpr double SWAP_FRAME_RATE = 15;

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

// The first object named `name` at or beneath `parent`.
platform::DisplayObject* findNamed(platform::DisplayObject& parent, std::string_view name)
{
    if (parent.name() == name)
        return &parent;
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&parent);
    if (container == nullptr)
        return nullptr;
    for (int i = 0; i < container->numChildren(); ++i) {
        if (platform::DisplayObject* found = findNamed(*container->getChildAt(i), name))
            return found;
    }
    return nullptr;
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

GameDisplayInitialiser::GameDisplayInitialiser() = default;

GameDisplayInitialiser::~GameDisplayInitialiser()
{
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

    toProcess = {
        [this] { buildBackgrounds(); },
        [this] { buildPitchLines(); },
        [this] { buildRunwayLights(); },
        [this] { buildTvs(); },
        [this] { buildOverlays(); },
        [this] { buildMachineFace(); },
        [this] { buildMeterBulgeFunnel(); },
        [this] { buildBatsmanAnimation("Cut0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Glance0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Hook0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Offdrive0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Pull0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Swab0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Sweep0", SHOT_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Stance", STANCE_FRAME_RATE); },
        [this] { buildBatsmanAnimation("Wave", STANCE_FRAME_RATE); },
        [this] { buildStumps(); },
        [this] { buildLighting(); },
        [this] { buildPraco(); },
        [this] { display->varidovuze->init(); },
    };
    nextStep = 0;
    display->enterFrame().add(this, &GameDisplayInitialiser::onFrame);
}

void GameDisplayInitialiser::onFrame()
{
    if (nextStep < toProcess.size()) {
        toProcess[nextStep++]();
        return;
    }
    display->enterFrame().remove(this, &GameDisplayInitialiser::onFrame);
    // The display may drop the builder while it hears this: nothing of the builder is touched after.
    complete.dispatch();
}

void GameDisplayInitialiser::buildBackgrounds()
{
    const auto plain = create("Background");
    auto withOverlay = [](std::string_view overlay) {
        auto container = std::make_unique<platform::DisplayObjectContainer>();
        container->addChild(container->own(create("Background")));
        platform::DisplayObject& piece = container->own(create(overlay));
        piece.setX(ScreenSize::nativeWidth / 2);
        piece.setY(ScreenSize::nativeHeight / 2);
        container->addChild(piece);
        return container;
    };
    const auto spotlights = withOverlay("Spotlights");
    const auto blackout = withOverlay("Blackout");
    StadiumBackgrounds& background = display->stadium->background;
    background.prepareClips(
        { { "plain", plain.get() }, { "spotlights", spotlights.get() }, { "blackout", blackout.get() } });
    background.setX(-ScreenSize::displayOffset.x);
    background.setY(-ScreenSize::displayOffset.y);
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
    const auto art = createAs<platform::TimelineClip>("PitchLineLights");
    lights.prepareClip(*art, MACHINE_FRAME_RATE, scale, scale);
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

    struct Tint {
        const char* suffix;
        const platform::ColorTransform& eye;
    };
    const std::array<Tint, 3> tints { {
        { "slow", Constant::COLOR_TRANSFORM_BOWLO_SLOW },
        { "medium", Constant::COLOR_TRANSFORM_BOWLO_MEDIUM },
        { "fast", Constant::COLOR_TRANSFORM_BOWLO_FAST },
    } };
    const std::array<std::pair<const char*, const char*>, 4> faces { {
        { "", "VaridovuzeFace" },
        { "black", "VaridovuzeFaceBlackout" },
        { "closing", "VaridovuzeFaceClosing" },
        { "opening", "VaridovuzeFaceOpening" },
    } };
    std::vector<std::unique_ptr<platform::TimelineClip>> art;
    std::map<std::string, platform::TimelineClip*> clips;
    for (const auto& [prefix, symbol] : faces) {
        for (const Tint& tint : tints) {
            auto face = createAs<platform::TimelineClip>(symbol);
            if (platform::DisplayObject* eye = findNamed(*face, "eyeColour"))
                eye->setColorTransform(tint.eye);
            clips[std::string(prefix) + tint.suffix] = face.get();
            art.push_back(std::move(face));
        }
    }
    machine.face.prepareClips(clips, MACHINE_FRAME_RATE, scale * inner.scaleX() * facePlace.scaleX(),
        scale * inner.scaleY() * facePlace.scaleY());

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
    auto prepare = [&](engine::BitmapAnimation& part, std::string_view symbol, double scaleX, double scaleY) {
        const auto art = createAs<platform::TimelineClip>(symbol);
        part.prepareClip(*art, MACHINE_FRAME_RATE, scaleX, scaleY);
        part.setX(body.x() * scale);
        part.setY(body.y() * scale);
    };
    prepare(machine.meter, "VaridovuzeMeter", body.scaleX() * scale, body.scaleY() * scale);
    prepare(machine.bulge, "VaridovuzeBulge", scale, scale);
    prepare(machine.funnel, "VaridovuzeFunnel", scale, scale);
}

void GameDisplayInitialiser::buildBatsmanAnimation(const char* name, double frameRate)
{
    const platform::DisplayObject& place = child(*layout, "batsman");
    const auto art = createAs<platform::TimelineClip>(name);
    display->batsman->prepareClips({ { name, art.get() } }, frameRate, place.scaleX() * scale, place.scaleY() * scale);
}

void GameDisplayInitialiser::buildStumps()
{
    const platform::DisplayObject& place = child(*layout, "stumps");
    const auto art = createAs<platform::TimelineClip>("Stumps");
    display->stumps = std::make_unique<engine::BitmapAnimation>(*tick);
    display->stumps->prepareClip(*art, MACHINE_FRAME_RATE, place.scaleX() * scale, place.scaleY() * scale);
    display->stumps->setX(place.x() * scale);
    display->stumps->setY(place.y() * scale);
    display->stumps->showLabel("restore");
}

void GameDisplayInitialiser::buildLighting()
{
    const auto spotlights = create("SpotlightFlare");
    const auto floodlights = create("Floodlights");
    const auto laser = create("Laser");
    StadiumLighting& lighting = display->stadium->lighting;
    lighting.prepareClips(
        { { "spotlights", spotlights.get() }, { "floodlights", floodlights.get() }, { "evileye", laser.get() } });
    lighting.setX(ScreenSize::centre.x);
    lighting.setY(ScreenSize::centre.y);
}

void GameDisplayInitialiser::buildPraco()
{
    const auto art = createAs<platform::TimelineClip>("Praco");
    display->praco = std::make_unique<engine::BitmapAnimation>(*tick);
    display->praco->prepareClip(*art, MACHINE_FRAME_RATE, scale, scale);
}

} // namespace zorvath
