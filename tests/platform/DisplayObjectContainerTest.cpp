/*
 * Exercises the display tree through its containers: child order, parent links, event routing and
 * the cleanup when an attached object is destroyed. Objects mostly live on the stack, so their
 * declaration order decides who dies first, and two tests use an inner scope to destroy a child or
 * a parent early. The event tests attach their listeners before the change under test and compare
 * what was heard, in order, with the expected log.
 */
#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Reads the names by index, so the result shows the container's own order and one comparison
// checks both membership and position.
std::vector<std::string> childNames(const DisplayObjectContainer& c)
{
    std::vector<std::string> names;
    for (int i = 0; i < c.numChildren(); ++i)
        names.push_back(c.getChildAt(i)->name());
    return names;
}

// Three named shapes in one box, in the order a, b, c. The box is declared first and so destroyed
// last, after the shapes have gone.
struct Family {
    DisplayObjectContainer box;
    Shape a;
    Shape b;
    Shape c;
    Family()
    {
        a.setName("a");
        b.setName("b");
        c.setName("c");
        box.addChild(a);
        box.addChild(b);
        box.addChild(c);
    }
};

} // namespace

TEST(DisplayObjectContainer, ChildOrderOperations)
{
    Family f;
    // Adding a child that is already there moves it to the end instead of listing it twice: a, b,
    // c becomes b, c, a.
    f.box.addChild(f.a);
    EXPECT_EQ(childNames(f.box), (std::vector<std::string> { "b", "c", "a" }));
    f.box.addChildAt(f.a, 0);
    EXPECT_EQ(childNames(f.box), (std::vector<std::string> { "a", "b", "c" }));
    f.box.setChildIndex(f.c, 1);
    EXPECT_EQ(childNames(f.box), (std::vector<std::string> { "a", "c", "b" }));
    EXPECT_EQ(f.box.getChildIndex(f.b), 2);
    EXPECT_EQ(f.box.getChildByName("c"), &f.c);
    EXPECT_EQ(f.box.getChildByName("zz"), nullptr);
    f.box.removeChild(f.c);
    EXPECT_EQ(f.box.numChildren(), 2);
    EXPECT_EQ(f.c.parent(), nullptr);
    // Asking for the index of a non-child answers -1, whereas removing a non-child throws.
    EXPECT_EQ(f.box.getChildIndex(f.c), -1);

    DisplayObjectContainer other;
    // A child has one parent at a time, so adding it elsewhere takes it out of the first box,
    // where only b is left.
    other.addChild(f.a);
    EXPECT_EQ(f.a.parent(), &other);
    EXPECT_EQ(childNames(f.box), (std::vector<std::string> { "b" }));
}

TEST(DisplayObjectContainer, RefusesCyclesAndStrangers)
{
    DisplayObjectContainer outer;
    DisplayObjectContainer inner;
    outer.addChild(inner);
    // The outer container is already an ancestor of the inner one, so this would close a loop.
    EXPECT_THROW(inner.addChild(outer), Error);
    EXPECT_THROW(outer.addChild(outer), Error);
    Shape stranger;
    EXPECT_THROW(outer.removeChild(stranger), Error);
    // With one child in the container, index 5 lies past the end, as does 3 for the removal below.
    EXPECT_THROW(outer.addChildAt(stranger, 5), Error);
    EXPECT_THROW(outer.removeChildAt(3), Error);
}

TEST(DisplayObjectContainer, DestroyedObjectsLeaveTheTree)
{
    DisplayObjectContainer box;
    {
        Shape temporary;
        box.addChild(temporary);
        EXPECT_EQ(box.numChildren(), 1);
    }
    EXPECT_EQ(box.numChildren(), 0);

    Shape survivor;
    {
        DisplayObjectContainer parent;
        parent.addChild(survivor);
    }
    EXPECT_EQ(survivor.parent(), nullptr);
}

TEST(DisplayObjectContainer, ChildAddedBubblesButNotForIndexChanges)
{
    DisplayObjectContainer root;
    DisplayObjectContainer middle;
    root.addChild(middle);
    std::vector<DisplayObject*> heard;
    // Attached after the middle container went in, so only the shapes are heard. The target stays
    // the shape that was added although the listener sits two levels up.
    root.addEventListener(EventType::added, [&](Event& e) { heard.push_back(e.target()); });
    Shape a;
    Shape b;
    middle.addChild(a);
    middle.addChild(b);
    middle.setChildIndex(b, 0);
    EXPECT_EQ(heard, (std::vector<DisplayObject*> { &a, &b }));
}

TEST(DisplayObjectContainer, StageNotificationsReachEveryDescendant)
{
    Stage stage(100, 100);
    DisplayObjectContainer group;
    Shape leaf;
    // Joined while the group is off the stage, so the leaf hears addedToStage only when the whole
    // group is added, after the group itself.
    group.addChild(leaf);
    std::vector<std::string> log;
    group.addEventListener(EventType::addedToStage, [&](Event&) { log.push_back("group+"); });
    leaf.addEventListener(EventType::addedToStage, [&](Event&) { log.push_back("leaf+"); });
    leaf.addEventListener(EventType::removedFromStage, [&](Event& e) {
        log.push_back(std::string("leaf-") + (e.target()->stage() != nullptr ? " on stage" : " off stage"));
    });
    stage.addChild(group);
    stage.removeChild(group);
    // Removal is announced while the object is still on the stage.
    EXPECT_EQ(log, (std::vector<std::string> { "group+", "leaf+", "leaf- on stage" }));
}

TEST(DisplayObjectContainer, CaptureListenerOnStageHearsRemovalAndCanTakeFocusBack)
{
    Stage stage(100, 100);
    DisplayObjectContainer menu;
    stage.addChild(menu);
    stage.setFocus(&menu);
    int calls = 0;
    // The last argument registers for the capture phase, in which the stage hears an event aimed
    // at an object below it.
    stage.addEventListener(
        EventType::removedFromStage,
        [&](Event& e) {
            ++calls;
            EXPECT_EQ(e.phase(), EventPhase::capturing);
            stage.setFocus(nullptr);
        },
        true);
    stage.removeChild(menu);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST(DisplayObjectContainer, DestroyingTheFocusHolderClearsTheFocus)
{
    Stage stage(100, 100);
    // Held by pointer so that the group can be destroyed while the stage is still alive. The focus
    // is on its child, not on the group itself.
    auto group = std::make_unique<DisplayObjectContainer>();
    Shape& inner = group->make<Shape>();
    group->addChild(inner);
    stage.addChild(*group);
    stage.setFocus(&inner);
    group.reset();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(stage.numChildren(), 0);
}
