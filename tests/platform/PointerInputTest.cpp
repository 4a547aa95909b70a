/*
 * Checks how pointer and key input finds its object and travels through the display tree. A press
 * goes to the topmost object that takes input, or to the container of a plain shape, and passes
 * the stage in the capture phase before bubbling back up to it. Clicks, pointer-out events and key
 * focus build on the same path. Several tests remove or destroy objects or listeners in the middle
 * of a dispatch, to pin down who still hears it. Most tests build the same small scene, a button
 * partly covered by an overlay.
 */
#include "platform/DisplayObjectContainer.h"
#include "platform/HeadlessBackend.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A button (container holding a square at 10..50) with an overlay above part of it.
struct Scene {
    Stage stage { 200, 100 };
    DisplayObjectContainer button;
    Shape face;
    DisplayObjectContainer overlay;
    Shape glass;
    std::vector<std::string> log;

    Scene()
    {
        face.graphics().fillRect(10, 10, 40, 40, 0xFF0000);
        button.setName("button");
        button.addChild(face);
        // The glass spans 30..70 by 10..50. So (15, 20) is over the button alone, (40, 20) over
        // both with the overlay on top, (60, 20) over the overlay alone and (150, 80) over the
        // bare stage.
        glass.graphics().fillRect(30, 10, 40, 40, 0x0000FF);
        overlay.setName("overlay");
        overlay.addChild(glass);
        stage.addChild(button);
        stage.addChild(overlay);
    }

    void record(DisplayObject& object, EventType type, const std::string& tag)
    {
        // The listener keeps this, so the scene must stay where it is while the object can still
        // dispatch; the tag is copied into the lambda.
        object.addEventListener(type, [this, tag](Event&) { log.push_back(tag); });
    }
};

} // namespace

TEST(PointerInput, HitTestingHonoursVisibilityAndTheInputSwitches)
{
    struct Case {
        const char* what;
        bool overlayMouseEnabled;
        bool overlayMouseChildren;
        bool overlayVisible;
        bool buttonMouseChildren;
        const char* expected;
    };
    // The point tested is (40, 20), where both squares lie. In the third row both switches are
    // off, so the hit falls to the button; in the fourth the overlay itself still takes input and
    // answers for its child.
    const Case cases[] = {
        { "overlay on top takes the press", true, true, true, true, "overlay" },
        { "an invisible overlay is passed through", true, true, false, true, "button" },
        { "an overlay taking no input lets it through", false, false, true, true, "button" },
        { "children off: the container still takes its own hits", true, false, true, true, "overlay" },
    };
    for (const Case& c : cases) {
        Scene s;
        s.overlay.setMouseEnabled(c.overlayMouseEnabled);
        s.overlay.setMouseChildren(c.overlayMouseChildren);
        s.overlay.setVisible(c.overlayVisible);
        s.button.setMouseChildren(c.buttonMouseChildren);
        EXPECT_EQ(s.stage.hitTarget(40, 20).name(), c.expected) << c.what;
    }
    Scene s;
    EXPECT_EQ(&s.stage.hitTarget(15, 20), &s.button) << "a shape's hit goes to its container";
    EXPECT_EQ(&s.stage.hitTarget(150, 80), &s.stage) << "nothing under the point";
}

TEST(PointerInput, ContainerWithChildrenOffTakesAnInteractiveChildsHit)
{
    Stage stage(100, 100);
    DisplayObjectContainer panel;
    TextField label;
    label.setWidth(50);
    label.setHeight(20);
    panel.addChild(label);
    stage.addChild(panel);
    EXPECT_EQ(&stage.hitTarget(10, 10), &label);
    panel.setMouseChildren(false);
    EXPECT_EQ(&stage.hitTarget(10, 10), &panel);
}

TEST(PointerInput, EventsCaptureThenBubbleUntilStopped)
{
    Scene s;
    // The final true registers for the capture phase, so this runs before the button's listener
    // although the stage is the button's parent.
    s.stage.addEventListener(
        EventType::pointerDown,
        [&](Event& e) {
            EXPECT_EQ(e.phase(), EventPhase::capturing);
            s.log.push_back("stage capture");
        },
        true);
    s.button.addEventListener(EventType::pointerDown, [&](Event& e) {
        EXPECT_EQ(e.target(), &s.button);
        EXPECT_EQ(e.currentTarget(), &s.button);
        EXPECT_EQ(e.stageX, 15);
        s.log.push_back("button");
    });
    s.record(s.stage, EventType::pointerDown, "stage bubble");
    s.stage.pointerDown(15, 20);
    EXPECT_EQ(s.log, (std::vector<std::string> { "stage capture", "button", "stage bubble" }));

    s.log.clear();
    // This listener sits between the first button listener and the one added next. Stopping
    // propagation here drops the stage's bubble listener, but not the later listener on the same
    // object.
    s.button.addEventListener(EventType::pointerDown, [&](Event& e) { e.stopPropagation(); });
    s.record(s.button, EventType::pointerDown, "button again");
    s.stage.pointerDown(15, 20);
    EXPECT_EQ(s.log, (std::vector<std::string> { "stage capture", "button", "button again" }))
        << "the rest of the object's listeners still run";

    s.log.clear();
    // A fresh scene, because the listeners added above are still on the first one. The immediate
    // form also cuts off later listeners on the button itself.
    Scene t;
    t.button.addEventListener(EventType::pointerDown, [&](Event& e) { e.stopImmediatePropagation(); });
    t.record(t.button, EventType::pointerDown, "never");
    t.stage.pointerDown(15, 20);
    EXPECT_TRUE(t.log.empty());
}

TEST(PointerInput, ClickNeedsDownAndUpOnTheSameObject)
{
    Scene s;
    s.record(s.button, EventType::click, "button click");
    s.record(s.overlay, EventType::click, "overlay click");
    s.stage.pointerDown(15, 20);
    // (60, 20) is over the overlay alone, so neither object got both halves of the click. The
    // release at (12, 45) further down is still inside the button's square and completes one.
    s.stage.pointerUp(60, 20);
    EXPECT_TRUE(s.log.empty());
    s.stage.pointerDown(15, 20);
    s.stage.pointerUp(12, 45);
    EXPECT_EQ(s.log, (std::vector<std::string> { "button click" }));
    s.log.clear();
    s.stage.pointerDown(15, 20);
    // The same object is back under the pointer by the release, but having been removed once is
    // enough to cancel the press.
    s.stage.removeChild(s.button);
    s.stage.addChild(s.button);
    s.stage.pointerUp(15, 20);
    EXPECT_TRUE(s.log.empty()) << "an object that left the display does not finish the click";
}

TEST(PointerInput, ListenerListIsFixedWhenTheDispatchStarts)
{
    Scene s;
    struct Glow : Subscriber {
        int lit { 0 };
        void light(Event&) { ++lit; }
    } glow;
    // The first listener disables the button (removes the glow) and adds a listener of its own.
    s.button.addEventListener(EventType::pointerDown, [&](Event&) {
        s.button.removeEventListener(EventType::pointerDown, &glow, &Glow::light);
        s.record(s.button, EventType::pointerDown, "added during dispatch");
    });
    s.button.addEventListener(EventType::pointerDown, &glow, &Glow::light);
    // Registering the same object and method twice counts as one registration, hence lit is 1 and
    // not 2 after the first press.
    s.button.addEventListener(EventType::pointerDown, &glow, &Glow::light);
    s.stage.pointerDown(15, 20);
    EXPECT_EQ(glow.lit, 1) << "added once, removed during the dispatch yet called by it";
    EXPECT_TRUE(s.log.empty());
    // This press runs the listener added during the first, which logs once. It also adds another,
    // which waits for a third press, so the log size is 1.
    s.stage.pointerDown(15, 20);
    EXPECT_EQ(glow.lit, 1);
    EXPECT_EQ(s.log.size(), 1u);
}

TEST(PointerInput, DestroyedListenerIsNeverCalled)
{
    Scene s;
    struct Listener : Subscriber {
        int* calls;
        void heard(Event&) { ++*calls; }
    };
    int calls = 0;
    auto* listener = new Listener;
    listener->calls = &calls;
    // Being destroyed weighs more than being on the fixed list: the subscriber was listed when the
    // dispatch began, yet is skipped. The press is sent once because this lambda deletes the
    // pointer each time it runs.
    s.button.addEventListener(EventType::pointerDown, [&](Event&) { delete listener; });
    s.button.addEventListener(EventType::pointerDown, listener, &Listener::heard);
    s.stage.pointerDown(15, 20);
    EXPECT_EQ(calls, 0);
}

TEST(PointerInput, ObjectDestroyedByAListenerHearsNoMoreOfTheDispatch)
{
    Scene s;
    auto panel = std::make_unique<DisplayObjectContainer>();
    Shape& plate = panel->make<Shape>();
    plate.graphics().fillRect(100, 10, 40, 40, 0x00FF00);
    panel->addChild(plate);
    DisplayObjectContainer closeButton;
    Shape& cross = closeButton.make<Shape>();
    cross.graphics().fillRect(110, 20, 10, 10, 0xFFFFFF);
    closeButton.addChild(cross);
    panel->addChild(closeButton);
    s.stage.addChild(*panel);
    // The click's path is close button, panel, stage. The button is a local object and outlives
    // the panel that held it; the panel is gone before the event would bubble to it.
    closeButton.addEventListener(EventType::click, [&](Event&) { panel.reset(); });
    bool panelHeard = false;
    panel->addEventListener(EventType::click, [&](Event&) { panelHeard = true; });
    s.record(s.stage, EventType::click, "stage");
    s.stage.pointerDown(115, 25);
    s.stage.pointerUp(115, 25);
    EXPECT_FALSE(panelHeard);
    EXPECT_EQ(s.log, std::vector<std::string> { "stage" }) << "the rest of the path still hears it";
}

TEST(PointerInput, ReleaseThatDestroysThePressedObjectSendsNoClick)
{
    Scene s;
    auto button = std::make_unique<DisplayObjectContainer>();
    Shape& face = button->make<Shape>();
    face.graphics().fillRect(100, 10, 40, 40, 0x00FF00);
    button->addChild(face);
    s.stage.addChild(*button);
    button->addEventListener(EventType::pointerUp, [&](Event&) { button.reset(); });
    s.record(s.stage, EventType::click, "click");
    s.stage.pointerDown(115, 25);
    s.stage.pointerUp(115, 25);
    EXPECT_EQ(button, nullptr);
    EXPECT_TRUE(s.log.empty());
}

TEST(PointerInput, KeysGoToTheFocusAndBubbleToTheStage)
{
    Scene s;
    std::vector<KeyCode> atStage;
    s.stage.addEventListener(EventType::keyDown, [&](Event& e) { atStage.push_back(e.keyCode); });
    s.record(s.button, EventType::keyDown, "button key");
    HeadlessBackend backend(s.stage);
    backend.pressKey(KeyCode::left);
    s.stage.setFocus(&s.button);
    backend.pressKey(KeyCode::back);
    EXPECT_EQ(atStage, (std::vector<KeyCode> { KeyCode::left, KeyCode::back }));
    EXPECT_EQ(s.log, (std::vector<std::string> { "button key" }));
}

TEST(PointerInput, HeadlessTapLandsOnTheObjectWhereverItIsPlaced)
{
    Scene s;
    s.record(s.button, EventType::click, "button click");
    DisplayObjectContainer holder;
    holder.setX(100);
    holder.setScaleX(-1); // mirrored: the button now spans 50..90 on the stage
    s.stage.addChild(holder);
    holder.addChild(s.button);
    HeadlessBackend backend(s.stage);
    backend.tap(s.button);
    EXPECT_EQ(s.log, (std::vector<std::string> { "button click" }));
    // A point x in the button lands at 100 - x, so its centre 30 goes to 70. The button has left
    // its old place, so (30, 30) now hits the glass, whose left edge is at 30.
    EXPECT_EQ(&s.stage.hitTarget(70, 30), &s.button);
    EXPECT_EQ(&s.stage.hitTarget(30, 30), &s.overlay);
}

TEST(PointerInput, PointerOutGoesToTheObjectLeftAndBubbles)
{
    Scene s;
    std::vector<std::string> outs;
    s.stage.addEventListener(EventType::pointerOut, [&](Event& e) {
        EXPECT_EQ(e.phase(), e.target() == &s.stage ? EventPhase::atTarget : EventPhase::bubbling);
        outs.push_back(e.target()->name() + " at " + std::to_string(static_cast<int>(e.stageX)));
    });
    HeadlessBackend backend(s.stage);
    backend.pointerMove(150, 80);
    backend.pointerMove(15, 20);
    EXPECT_TRUE(outs.empty()) << "moving from the bare stage onto an object leaves nothing";
    backend.pointerMove(20, 40);
    EXPECT_TRUE(outs.empty()) << "moving within the object";
    // The event carries the position moved to, not the last one inside: the button is left at x
    // 40, then the overlay at x 150.
    backend.pointerMove(40, 20);
    backend.pointerMove(150, 80);
    EXPECT_EQ(outs, (std::vector<std::string> { "button at 40", "overlay at 150" }));
    EXPECT_EQ(s.stage.pointerOver(), &s.stage);
}

TEST(PointerInput, PressDraggedOffAndBackHearsTheLeavingAndStillClicks)
{
    Scene s;
    s.record(s.button, EventType::pointerDown, "down");
    s.record(s.button, EventType::pointerOut, "out");
    s.record(s.button, EventType::pointerUp, "up");
    s.record(s.button, EventType::click, "click");
    HeadlessBackend backend(s.stage);
    backend.pointerDown(15, 20);
    backend.pointerMove(150, 80);
    backend.pointerMove(15, 25);
    backend.pointerUp(15, 25);
    EXPECT_EQ(s.log, (std::vector<std::string> { "down", "out", "up", "click" }));

    s.log.clear();
    backend.pointerDown(15, 20);
    // No move comes before this release, yet out is logged: the release carries its own position
    // and moves the pointer first. The button then gets neither up nor click.
    backend.pointerUp(150, 80);
    EXPECT_EQ(s.log, (std::vector<std::string> { "down", "out" })) << "a release elsewhere leaves first";
}

TEST(PointerInput, ObjectThatLeftTheDisplayIsNotLeftByThePointer)
{
    Scene s;
    auto panel = std::make_unique<DisplayObjectContainer>();
    Shape& plate = panel->make<Shape>();
    plate.graphics().fillRect(100, 10, 40, 40, 0x00FF00);
    panel->addChild(plate);
    s.stage.addChild(*panel);
    int outs = 0;
    s.stage.addEventListener(EventType::pointerOut, [&](Event&) { ++outs; });
    HeadlessBackend backend(s.stage);

    backend.pointerMove(115, 25);
    EXPECT_EQ(s.stage.pointerOver(), panel.get());
    // The panel is destroyed with the pointer over it, and the button below is removed while
    // alive. In both cases the next move finds nothing on display to leave.
    panel.reset();
    backend.pointerMove(15, 20);
    s.stage.removeChild(s.button);
    backend.pointerMove(150, 80);
    EXPECT_EQ(outs, 0);
}
