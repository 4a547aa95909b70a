/*
 * Builds one still picture of the stadium as a tree of display objects, then renders the tree to a
 * PNG. The write method drives everything: it sets up the shared ScreenSize state, adds symbols
 * through a Composer, adjusts each one for the chosen look, draws the tree and resets ScreenSize.
 * Symbols added later to a container lie on top of earlier ones, so the order of the add calls is
 * the layering. Adding can yield null, so adjustments are made only to objects that exist.
 */
#include "SceneStill.h"

#include "art/GameLayoutValues.h"
#include "config/ScreenSize.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include <memory>
#include <vector>

namespace zorvath::contactsheet {

namespace {

// Searches below root but never tests root itself. Direct children are checked before going
// deeper, so a direct child wins over a grandchild of the same name, even one under an earlier
// sibling. Null means there is no match, or that root is not a container.
platform::DisplayObject* findNamed(platform::DisplayObject& root, std::string_view name)
{
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&root);
    if (container == nullptr)
        return nullptr;
    if (auto* direct = container->getChildByName(name))
        return direct;
    for (int i = 0; i < container->numChildren(); ++i) {
        if (auto* found = findNamed(*container->getChildAt(i), name))
            return found;
    }
    return nullptr;
}

void setText(platform::DisplayObject& root, std::string_view name, const std::string& text)
{
    // A dynamic_cast of null gives null, so a missing name and an object that is not a text field
    // both leave the symbol unchanged.
    if (auto* field = dynamic_cast<platform::TextField*>(findNamed(root, name)))
        field->setText(text);
}

void showLabel(platform::DisplayObject& object, const std::string& label)
{
    auto* clip = dynamic_cast<platform::TimelineClip*>(&object);
    if (clip == nullptr)
        return;
    // The label is looked up before jumping, so a clip without it stays on its present frame.
    for (const platform::FrameLabel& l : clip->currentLabels()) {
        if (l.name == label) {
            clip->gotoAndStop(label);
            return;
        }
    }
}

void showMiddle(platform::DisplayObject& object)
{
    // Integer division rounds down: a clip of 31 frames stops at 15.
    if (auto* clip = dynamic_cast<platform::TimelineClip*>(&object))
        clip->gotoAndStop(clip->totalFrames() / 2);
}

// Adds catalogue symbols to one container. It holds references only, so the catalogue and the
// container must outlive it.
class Composer {
public:
    Composer(const art::ArtCatalogue& catalogue, platform::DisplayObjectContainer& into, double scale)
        : catalogue_(catalogue)
        , into_(into)
        , scale_(scale)
    { }

    // The symbol placed at (x, y) display pixels, scaled by (sx, sy); none when the catalogue lacks it.
    platform::DisplayObject* add(const std::string& name, double x, double y, double sx, double sy)
    {
        if (!catalogue_.has(name))
            return nullptr;
        // Owning the object and showing it are separate steps; it joins the display list only with
        // addChild, above what was added before.
        auto& object = into_.own(catalogue_.create(name));
        object.setX(x);
        object.setY(y);
        object.setScaleX(sx);
        object.setScaleY(sy);
        into_.addChild(object);
        return &object;
    }
    platform::DisplayObject* addNative(const std::string& name, double nativeX, double nativeY)
    {
        // Native units are multiplied by the scale for both position and size: at scale 2, native
        // (444, 205) lands at (888, 410).
        return add(name, nativeX * scale_, nativeY * scale_, scale_, scale_);
    }
    platform::DisplayObject* addCentred(const std::string& name) { return addNative(name, 444, 205); }
    platform::DisplayObject* addPlaced(const std::string& name, const art::layout::Placement& p)
    {
        return add(name, p.x * scale_, p.y * scale_, p.scaleX * scale_, p.scaleY * scale_);
    }

private:
    const art::ArtCatalogue& catalogue_;
    platform::DisplayObjectContainer& into_;
    double scale_;
};

// Supplies the look's part of the output file name, so each look needs its own distinct word.
// Without a default case, a compiler can warn when an enumerator is not handled.
const char* lookName(SceneStill::Look look)
{
    switch (look) {
    case SceneStill::Look::bright:
        return "bright";
    case SceneStill::Look::spotlights:
        return "spotlights";
    case SceneStill::Look::blackout:
        return "blackout";
    case SceneStill::Look::glare:
        return "glare";
    case SceneStill::Look::evileye:
        return "evileye";
    }
    return "";
}

} // namespace

std::filesystem::path SceneStill::write(int width, int height, Look look, const std::filesystem::path& directory) const
{
    using namespace art::layout;
    // Must run before scale, offsets and widths are read below, since they depend on the screen
    // size.
    ScreenSize::init(width, height, nullptr);
    const double s = ScreenSize::scale;
    const bool dark = look == Look::blackout;
    // Keeps a fifth of red, green and blue and leaves alpha whole: a channel of 200 becomes 40.
    const platform::ColorTransform dim { 0.2, 0.2, 0.2, 1, 0, 0, 0, 0 };
    const std::uint32_t pace = 0xFF3333;

    // The root uses stage coordinates, while the display inside it is shifted by the display
    // offset. Scene symbols go in the display and the touch and pause buttons go straight on the
    // root.
    platform::DisplayObjectContainer root;
    auto& display = root.make<platform::DisplayObjectContainer>();
    display.setX(ScreenSize::displayOffset.x);
    display.setY(ScreenSize::displayOffset.y);
    root.addChild(display);
    Composer scene(catalogue_, display, s);

    scene.addNative("Background", 0, 0);
    if (look == Look::blackout)
        scene.addCentred("Blackout");
    else if (look == Look::spotlights || look == Look::evileye)
        scene.addCentred("Spotlights");
    if (auto* base = scene.addCentred("AnimatedTiersBase"))
        base->setColorTransform(platform::ColorTransform::solid(0xFF0000));
    if (auto* banner = scene.addCentred("AnimatedTiersStatic")) {
        setText(*banner, "textField", "ZORVATH");
        // The second text sits inside a nested object, so the search restarts from there;
        // searching from the banner again would return the first match.
        if (auto* second = findNamed(*banner, "textField2"))
            setText(*second, "textField", "ZORVATH");
    }
    if (auto* lines = scene.addCentred("PitchLines"))
        lines->setColorTransform(platform::ColorTransform::solid(0xFF0000));
    scene.addNative("TVScreenLeft", 0, 0);
    scene.addNative("TVScreenRight", 0, 0);
    for (const char* tv : { "TVImagesLeft", "TVImagesRight" }) {
        if (auto* images = scene.addCentred(tv))
            showLabel(*images, "welcome");
    }
    scene.addPlaced("SightScreen", Placement { SIGHTSCREEN.x, SIGHTSCREEN.y, 1, 1 });
    if (look == Look::spotlights) {
        if (auto* beams = scene.addCentred("Searchlights"))
            showMiddle(*beams);
    }

    const Placement machine = VARIDOVUZE;
    const bool windingUp = look == Look::spotlights;
    if (windingUp) {
        // Added before the body so that it lies behind it; the funnel and meter come after the
        // face and lie in front.
        if (auto* bulge = scene.addPlaced("VaridovuzeBulge", Placement { machine.x, machine.y, 1, 1 }))
            showMiddle(*bulge);
    }
    if (auto* body = scene.addPlaced("Varidovuze", machine)) {
        // The body symbol can carry its own face. It is taken out because a separate face is
        // placed below, and both would otherwise show.
        if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(findNamed(*body, "varidovuze"))) {
            if (auto* face = inner->getChildByName("face"))
                inner->removeChild(*face);
        }
        if (dark)
            body->setColorTransform(dim);
    }
    // Turns the face's position inside the body into scene units by applying the body's scale and
    // offset, then the machine's. With machine x 100 and scale 0.5, body x 10 and scale 2, and
    // face x 4, the result is 100 + (10 + 4 * 2) * 0.5 = 109.
    const double faceX
        = (machine.x + (VARIDOVUZE_BODY.x + VARIDOVUZE_FACE.x * VARIDOVUZE_BODY.scaleX) * machine.scaleX);
    const double faceY
        = (machine.y + (VARIDOVUZE_BODY.y + VARIDOVUZE_FACE.y * VARIDOVUZE_BODY.scaleY) * machine.scaleY);
    // The face is a sibling of the body, so the body's dimming does not reach it; the blackout has
    // its own face symbol instead.
    if (auto* face = scene.addPlaced(dark ? "VaridovuzeFaceBlackout" : "VaridovuzeFace",
            Placement { faceX, faceY, VARIDOVUZE_BODY.scaleX * VARIDOVUZE_FACE.scaleX,
                VARIDOVUZE_BODY.scaleY * VARIDOVUZE_FACE.scaleY })) {
        showLabel(*face, "straight");
        if (auto* eye = findNamed(*face, "eyeColour"))
            eye->setColorTransform(platform::ColorTransform::solid(pace));
    }
    if (windingUp) {
        if (auto* funnel = scene.addPlaced("VaridovuzeFunnel", Placement { machine.x, machine.y, 1, 1 }))
            showMiddle(*funnel);
        if (auto* meter = scene.addPlaced("VaridovuzeMeter", machine)) {
            showMiddle(*meter);
            meter->setColorTransform(platform::ColorTransform::solid(pace));
        }
    }
    scene.addPlaced("BatsmanShadow", BATSMANSHADOW);
    if (auto* batsman = scene.addPlaced("Stance", BATSMAN); batsman != nullptr && dark)
        batsman->setColorTransform(dim);
    if (auto* stumps = scene.addPlaced("Stumps", STUMPS)) {
        showLabel(*stumps, "restore");
        if (dark)
            stumps->setColorTransform(dim);
    }
    // These overlays cover everything placed so far but stay beneath the HUD. A blackout adds
    // none.
    if (look == Look::bright)
        scene.addCentred("Floodlights");
    else if (look == Look::spotlights)
        scene.addCentred("SpotlightFlare");
    else if (look == Look::glare)
        scene.addCentred("Glare");
    else if (look == Look::evileye)
        scene.addCentred("Laser");

    // Left edge of the safe area in display coordinates. Only a negative display offset moves it:
    // with widths 1000 and 900, an offset of -20 gives 50 + 20 = 70, while a positive offset
    // leaves 50.
    const double leftX
        = (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2 - std::min(0.0, ScreenSize::displayOffset.x);
    const double rightX = leftX + ScreenSize::safeDisplayWidth;
    if (auto* speed = scene.add("HudRightSpeed", rightX, 0, s, s))
        (void)speed;
    if (auto* score = scene.add("HudLeftScore", leftX, 0, s, s)) {
        setText(*score, "level", "1.0");
        setText(*score, "score", "0");
    }
    scene.add("HudLeftLives", leftX, 0, s, s);

    // Above the scene, on the stage itself.
    Composer stage(catalogue_, root, s);
    // The buttons are not inside the display, so its offset is added by hand. With offset -20,
    // leftX 70 and scale 2, this is -20 + 70 + 120 = 170, and the right button is mirrored to
    // stageWidth - 170.
    const double buttonX = ScreenSize::displayOffset.x + leftX + 60 * s;
    const double buttonY = ScreenSize::displayOffset.y + 325 * s;
    stage.add("TouchControlButtonLeft", buttonX, buttonY, s, s);
    stage.add("TouchControlButtonRight", ScreenSize::stageWidth - buttonX, buttonY, s, s);
    stage.add("PauseButton", ScreenSize::displayOffset.x + rightX, ScreenSize::displayOffset.y, s, s);

    // Starts as opaque black, which remains wherever no symbol is drawn.
    platform::BitmapData image(width, height, 0xFF000000);
    image.draw(root, platform::Matrix {}, platform::RenderQuality::high);
    std::filesystem::create_directories(directory);
    // Size and look are both in the name, as in scene-1024x768-glare.png, so different stills in
    // one directory do not collide.
    const auto path
        = directory / ("scene-" + std::to_string(width) + "x" + std::to_string(height) + "-" + lookName(look) + ".png");
    image.writePng(path.string());
    ScreenSize::reset();
    return path;
}

} // namespace zorvath::contactsheet
