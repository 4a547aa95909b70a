/*
 * Holds the screen symbols of the art catalogue to what is expected of them: named children of the
 * right kind, buttons that take the press, text that fits its box, and art that covers wide
 * screens or keeps clear of the shot and pause buttons. Two tables, the required symbols and the
 * help cards, drive most of the checks, so a symbol added there is picked up by several tests.
 * Symbols are measured in their own coordinates, drawn into bitmaps whose alpha is counted, or put
 * on a stage when a press has to be resolved.
 */
#include "art/ArtCatalogue.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Rect;
using platform::TextField;
using platform::TimelineClip;

// A button is a clip whose drawing takes the press; a toggle is a button with labelled looks.
enum class Kind { button, toggle, holder, text, picture };

// One descendant a symbol must have; the kind decides which checks it gets beyond having non-empty
// bounds.
struct Child {
    std::string path; // dotted, from the symbol
    Kind kind;
};

// An empty child list still has the symbol checked for presence, cut-off text and rendering.
struct Symbol {
    std::string name;
    std::vector<Child> children;
};

// Each card named here is also held to the clearance rules for the shot buttons and the pause
// button, and its "level" field, if it has one, to fitting three digits.
const std::vector<std::string> HELP_CARDS { "HelpIntro", "HelpIntro2", "HelpHitting", "HelpPraco", "HelpNoStumps",
    "HelpGoldenBalls", "HelpBaseball", "HelpEvilEye", "HelpGlow", "HelpHiddenRandom", "HelpGlare", "HelpGolfBalls",
    "HelpInvisiBalls", "HelpBigStumps", "HelpSlow", "HelpMedium", "HelpFast", "HelpSuperSixtySecs", "HelpLifeLost",
    "HelpLifeGained", "HelpSuperBallLife", "HelpSuperBallSSS" };

std::vector<Symbol> requiredSymbols()
{
    std::vector<Symbol> symbols {
        { "GenericMessage",
            { { "panel", Kind::picture }, { "genericmessage", Kind::text }, { "cancel", Kind::button } } },
        { "BlackOverlayCentred", {} },
        { "TapToPlay", {} },
        { "LoadingClip", {} },
        { "StatsBackground", {} },
        { "StatsScreenLayout",
            { { "settingsbtn", Kind::button }, { "playbtn", Kind::button }, { "best", Kind::holder },
                { "best.score", Kind::text }, { "last", Kind::holder }, { "last.score", Kind::text } } },
        { "RateTheGame", { { "cancel", Kind::toggle }, { "rateit", Kind::toggle } } },
        { "SettingsMenu",
            { { "version", Kind::holder }, { "version.version", Kind::text }, { "soundbtn", Kind::toggle },
                { "aboutbtn", Kind::button }, { "backbtn", Kind::button } } },
        { "BlackOverlay", {} },
        { "HelpIntro", { { "arrow", Kind::picture } } },
        { "RewardedVideoOverlay",
            { { "continuebtn", Kind::button }, { "continuebtn.video", Kind::holder },
                { "continuebtn.video.time", Kind::text }, { "continuebtn.video.arrow", Kind::picture },
                { "nobtn", Kind::button } } },
        { "GameSplashLayout", { { "figure", Kind::picture } } },
        { "PauseMenu",
            { { "resume", Kind::button }, { "restart", Kind::button }, { "quit", Kind::button },
                { "sound", Kind::toggle } } },
        { "PauseButton", {} },
    };
    // HelpIntro is already in the table above with its arrow, so adding it again here would check
    // it twice.
    for (const auto& card : HELP_CARDS) {
        if (card != "HelpIntro")
            symbols.push_back({ card, {} });
    }
    return symbols;
}

// Walks down one name at a time: "best.score" looks up "best" in the root, then "score" in that.
// Gives null when a name is absent or a step on the way is not a container, and the root itself
// for an empty path.
DisplayObject* find(DisplayObject& root, const std::string& path)
{
    DisplayObject* node = &root;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        auto* container = dynamic_cast<DisplayObjectContainer*>(node);
        node = container != nullptr ? container->getChildByName(part) : nullptr;
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

// For children a test cannot go on without. A missing child and one of another type both end up as
// null after the cast, so both throw, which fails the test. The reference stays owned by the tree
// under root.
template <typename T> T& child(DisplayObject& root, const std::string& path)
{
    auto* found = dynamic_cast<T*>(find(root, path));
    if (found == nullptr)
        throw std::runtime_error("missing " + path);
    return *found;
}

// Takes the object's own bounds through all its parents' transforms, so the result can be used for
// the stage's hit test however deeply the object is nested.
Rect onStage(const DisplayObject& object)
{
    return object.concatenatedMatrix().mapRect(object.getBounds());
}

// A set drops order and repeats, so comparing it asks which labels exist, not where they stand.
std::set<std::string> labelsOf(const TimelineClip& clip)
{
    std::set<std::string> names;
    for (const auto& label : clip.currentLabels())
        names.insert(label.name);
    return names;
}

// The symbol at the centre of an 888 x 410 stage at scale 1, as the game puts screens.
struct Staged {
    // Declared before the symbol, so it is destroyed after it: the symbol goes while its stage
    // still exists.
    platform::Stage stage { 888, 410 };
    // The symbol is owned here; addChild is handed a reference to it.
    std::unique_ptr<DisplayObject> symbol;

    explicit Staged(const std::string& name)
        : symbol(ArtCatalogue::standard().create(name))
    {
        symbol->setX(444);
        symbol->setY(205);
        stage.addChild(*symbol);
    }
};

// Puts each symbol on a fresh stage, since the hit tests need stage positions. Missing symbols and
// children are recorded and skipped, so one run lists them all; a button or toggle that is no clip
// ends the test at once.
TEST(ScreenArt, EveryRequiredSymbolHasItsNamedChildrenOfTheRightKind)
{
    for (const auto& symbol : requiredSymbols()) {
        SCOPED_TRACE(symbol.name);
        if (!ArtCatalogue::standard().has(symbol.name)) {
            ADD_FAILURE() << "missing symbol";
            continue;
        }
        Staged staged(symbol.name);
        for (const auto& expected : symbol.children) {
            SCOPED_TRACE(expected.path);
            DisplayObject* found = find(*staged.symbol, expected.path);
            if (found == nullptr) {
                ADD_FAILURE() << "missing child";
                continue;
            }
            EXPECT_FALSE(found->getBounds().isEmpty());
            switch (expected.kind) {
            case Kind::text:
                EXPECT_NE(dynamic_cast<TextField*>(found), nullptr);
                break;
            case Kind::holder:
                EXPECT_NE(dynamic_cast<DisplayObjectContainer*>(found), nullptr);
                break;
            case Kind::picture:
                break;
            case Kind::toggle: {
                auto* clip = dynamic_cast<TimelineClip*>(found);
                ASSERT_NE(clip, nullptr);
                // Exactly these two labels: a further one fails as much as a missing one.
                EXPECT_EQ(labelsOf(*clip), (std::set<std::string> { "on", "off" }));
                for (const std::string label : { "on", "off" }) {
                    clip->gotoAndStop(label);
                    EXPECT_EQ(clip->currentLabel(), label);
                    // Measured again after each jump, because the two looks may differ in size and
                    // so in where their middle lies.
                    const Rect area = onStage(*clip);
                    // Addresses are compared: the press must resolve to the toggle itself, not to
                    // a part inside it or something lying over it.
                    EXPECT_EQ(&staged.stage.hitTarget(area.x + area.width / 2, area.y + area.height / 2), clip);
                }
                break;
            }
            case Kind::button: {
                ASSERT_NE(dynamic_cast<TimelineClip*>(found), nullptr);
                const Rect area = onStage(*found);
                EXPECT_EQ(&staged.stage.hitTarget(area.x + area.width / 2, area.y + area.height / 2), found);
                break;
            }
            }
        }
    }
}

// The last frame must equal the first, so the jump back to the start shows no change. A clip that
// never moved would pass that too, hence the halfway frame that must differ: with 30 frames, frame
// 15.
TEST(ScreenArt, TheLoadingSpinnerLoopsWithoutAHitch)
{
    auto clip = ArtCatalogue::standard().create("LoadingClip");
    auto& loading = dynamic_cast<TimelineClip&>(*clip);
    ASSERT_GE(loading.totalFrames(), 3);
    const auto render = [&](int frame) {
        loading.gotoAndStop(frame);
        auto image = std::make_unique<platform::BitmapData>(120, 120);
        image->draw(loading, platform::Matrix::translation(60, 60), platform::RenderQuality::high);
        return image;
    };
    const auto first = render(1);
    EXPECT_TRUE(render(loading.totalFrames())->equals(*first));
    EXPECT_FALSE(render(loading.totalFrames() / 2)->equals(*first));
}

TEST(ScreenArt, FullStageArtCoversScreensUpTo32By9AndModalOnesStopEveryClick)
{
    // A 32:9 screen shows about 729 units either side of the centre and 205 above and below.
    const Rect needed { -730, -280, 1460, 560 };
    struct Case {
        const char* name;
        bool modal;
    };
    for (const Case c :
        { Case { "BlackOverlayCentred", true }, Case { "StatsBackground", false }, Case { "GameSplashLayout", false },
            Case { "RateTheGame", true }, Case { "PauseMenu", true }, Case { "RewardedVideoOverlay", true } }) {
        SCOPED_TRACE(c.name);
        Staged staged(c.name);
        const Rect bounds = staged.symbol->getBounds();
        EXPECT_LE(bounds.x, needed.x);
        EXPECT_LE(bounds.y, needed.y);
        EXPECT_GE(bounds.right(), needed.right());
        EXPECT_GE(bounds.bottom(), needed.bottom());
        // Presses one unit inside each corner of the needed area. The first is at 444 - 729 = -285
        // and 205 - 279 = -74, well outside the 888 x 410 stage, and must still land on the symbol
        // or something in it.
        if (c.modal) {
            for (const double x : { needed.x + 1, needed.right() - 1 }) {
                for (const double y : { needed.y + 1, needed.bottom() - 1 })
                    EXPECT_TRUE(dynamic_cast<DisplayObjectContainer&>(*staged.symbol)
                                    .contains(staged.stage.hitTarget(444 + x, 205 + y)));
            }
        }
    }
}

TEST(ScreenArt, TheCardBackdropReachesPastTheStageAtEveryScaleAndLetsTheStadiumShowThrough)
{
    auto overlay = ArtCatalogue::standard().create("BlackOverlay");
    const Rect bounds = overlay->getBounds();
    // These limits are in the overlay's own coordinates and are not centred: around an 888 x 410
    // area starting at the origin they leave 1000 units on the left and 1112 on the right.
    EXPECT_LE(bounds.x, -1000);
    EXPECT_LE(bounds.y, -600);
    EXPECT_GE(bounds.right(), 2000);
    EXPECT_GE(bounds.bottom(), 1100);

    for (const char* name : { "BlackOverlay", "BlackOverlayCentred" }) {
        SCOPED_TRACE(name);
        auto dim = ArtCatalogue::standard().create(name);
        // Starts from opaque white, so what is left of the brightness tells how much the overlay
        // lets through. Black at 60% opacity would leave about 102, inside the limits below; solid
        // black would leave 0 and fail.
        platform::BitmapData image(4, 4, 0xFFFFFFFF);
        image.draw(*dim, platform::Matrix::translation(2, 2), platform::RenderQuality::high);
        const int brightness = static_cast<int>(image.getPixel32(2, 2) & 0xFF);
        EXPECT_GT(brightness, 20);
        EXPECT_LT(brightness, 160);
    }
}

// The safe widths of a 4:3, a 16:9 and an 888:410 or wider screen, in art units.
constexpr double SAFE_WIDTHS[] { 547, 1920 / (1080 / 410.0), 888 / 1.1 };

// Centre of the left shot button relative to the stage centre; the right one mirrors it.
double leftButtonX(double safeWidth)
{
    // The button's centre is 60 units in from the safe area's left edge: a safe width of 547 gives
    // 60 - 273.5 = -213.5.
    return 60 - safeWidth / 2;
}
// Stage height 325 less the centre's 205, so 120 below the middle.
constexpr double BUTTON_Y = 325 - 205;
constexpr double BUTTON_REACH = 55;

// The pause button stands above the cards at the top-right corner of the safe area, at the top
// of the native area.
TEST(ScreenArt, HelpCardsKeepBothShotButtonSpotsAndThePauseButtonClearOnEveryScreen)
{
    // Tests each card at each safe width by drawing it alone and counting visible pixels in the
    // two button circles and the pause button's box. The counts must be zero; alpha up to 8 is let
    // pass as a faint edge.
    const Rect pause = ArtCatalogue::standard().create("PauseButton")->getBounds();
    for (const auto& name : HELP_CARDS) {
        SCOPED_TRACE(name);
        Staged staged(name);
        auto& card = dynamic_cast<DisplayObjectContainer&>(*staged.symbol);
        for (const double safeWidth : SAFE_WIDTHS) {
            SCOPED_TRACE(safeWidth);
            // The arrow's place depends on the safe width, so it has to be moved before the card
            // is drawn. Cards without one look the same at each width.
            if (auto* arrow = card.getChildByName("arrow"))
                arrow->setX(50 - safeWidth / 2);
            // A new bitmap for each width, or the arrow from the previous width would still be in
            // the picture.
            platform::BitmapData image(888, 410);
            image.draw(card, platform::Matrix::translation(444, 205), platform::RenderQuality::high);
            int covered = 0;
            for (const double side : { -1.0, 1.0 }) {
                // leftButtonX is negative, so side 1 is the left button and side -1 the right: at
                // 547 the centres are x = 230.5 and 657.5.
                const double cx = 444 + side * leftButtonX(safeWidth);
                const double cy = 205 + BUTTON_Y;
                for (int y = static_cast<int>(cy - BUTTON_REACH); y <= cy + BUTTON_REACH; ++y) {
                    for (int x = static_cast<int>(cx - BUTTON_REACH); x <= cx + BUTTON_REACH; ++x) {
                        // Measures a circle, not the square being scanned, so art may reach into
                        // the square's corners.
                        if (std::hypot(x - cx, y - cy) <= BUTTON_REACH && (image.getPixel32(x, y) >> 24) > 8)
                            ++covered;
                    }
                }
            }
            EXPECT_EQ(covered, 0);
            int underPause = 0;
            for (int y = static_cast<int>(pause.y); y < pause.bottom(); ++y) {
                // The pause button's registration point is put on the safe area's right edge, at
                // 444 + 273.5 = 717.5 for a width of 547. Its y needs no shift, since row 0 of the
                // bitmap is the stage's top.
                for (int x = static_cast<int>(444 + safeWidth / 2 + pause.x); x < 444 + safeWidth / 2 + pause.right();
                     ++x) {
                    if ((image.getPixel32(x, y) >> 24) > 8)
                        ++underPause;
                }
            }
            EXPECT_EQ(underPause, 0);
        }
        // Everything but the arrow stays in the always-visible 547 x 410.
        Rect content;
        // The arrow is left out because it follows the safe area's edge and so goes beyond 547 on
        // wider screens.
        for (int i = 0; i < card.numChildren(); ++i) {
            if (card.getChildAt(i)->name() != "arrow")
                content = content.united(card.getChildAt(i)->boundsInParent());
        }
        EXPECT_GE(content.x, -547 / 2.0);
        EXPECT_LE(content.right(), 547 / 2.0);
        EXPECT_GE(content.y, -205);
        EXPECT_LE(content.bottom(), 205);
        // A card need not have a level, but one that does must have it as a text field, since a
        // number is put into it.
        if (auto* level = card.getChildByName("level")) {
            EXPECT_NE(dynamic_cast<TextField*>(level), nullptr);
        }
    }
}

// At 4:3, 16:9 and the widest screens the arrow points in at the left button from its right, level
// with it, and touches nothing else on the card: not the panel's border, not the hint.
TEST(ScreenArt, TheFirstCardsArrowPointsAtTheLeftShotButtonClearOfTheRestOfTheCard)
{
    auto card = ArtCatalogue::standard().create("HelpIntro");
    auto& container = dynamic_cast<DisplayObjectContainer&>(*card);
    auto& arrow = child<DisplayObject>(*card, "arrow");
    for (const double safeWidth : SAFE_WIDTHS) {
        SCOPED_TRACE(safeWidth);
        // The same placement as in the clearance test above; the two must change together, or they
        // would judge different arrows.
        arrow.setX(50 - safeWidth / 2);
        const Rect bounds = arrow.boundsInParent();
        EXPECT_NEAR(bounds.y + bounds.height / 2, BUTTON_Y, 3);
        // The arrow's left edge must be 0 to 15 units from the button's reach: at 547 that is
        // between -213.5 + 55 = -158.5 and -143.5.
        EXPECT_GE(bounds.x, leftButtonX(safeWidth) + BUTTON_REACH);
        EXPECT_LE(bounds.x, leftButtonX(safeWidth) + BUTTON_REACH + 15);
        EXPECT_GE(bounds.width, 30);
        for (int i = 0; i < container.numChildren(); ++i) {
            const DisplayObject* other = container.getChildAt(i);
            if (other == &arrow)
                continue;
            const Rect o = other->boundsInParent();
            // Two boxes are apart when one lies wholly to one side of the other; sharing an edge
            // counts as apart. Boxes are compared, not pixels, so even empty corners may not
            // overlap.
            const bool apart
                = o.right() <= bounds.x || bounds.right() <= o.x || o.bottom() <= bounds.y || bounds.bottom() <= o.y;
            EXPECT_TRUE(apart) << "child " << i << " " << other->name();
        }
    }
}

TEST(ScreenArt, ThePauseButtonKeepsToItsCornerAndTakesThePress)
{
    Staged staged("PauseButton");
    // Replaces the centred position Staged gave it with one on the stage's top edge, where the hit
    // test is made.
    staged.symbol->setX(700);
    staged.symbol->setY(0);
    const Rect bounds = staged.symbol->getBounds();
    // The art hangs to the left of and below its registration point, within 42 units, so placing
    // that point in a corner keeps the button inside the screen.
    EXPECT_GE(bounds.x, -42);
    EXPECT_LE(bounds.right(), 0);
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.bottom(), 42);
    EXPECT_GE(bounds.width, 25);
    EXPECT_EQ(
        &staged.stage.hitTarget(700 + bounds.x + bounds.width / 2, bounds.y + bounds.height / 2), staged.symbol.get());
}

// The field's text lies inside its box without wrapping past it.
void expectFits(TextField& field, const std::string& text, int lines)
{
    SCOPED_TRACE(text);
    // The new text stays in the field afterwards, so the caller's later measurements see the last
    // text set.
    field.setText(text);
    const Rect box = field.getBounds();
    EXPECT_LE(field.textWidth(), box.width - 4);
    EXPECT_LE(field.textHeight(), box.height - 4);
    // Catches a wrapped line even where the box has room for it: one line at size 20 may be 32
    // units high, which two lines would exceed.
    EXPECT_LE(field.textHeight(), lines * field.defaultTextFormat().size * 1.6);
}

// Replaces the fields' own text with long samples, whereas the cut-off test further down measures
// the text the art comes with.
TEST(ScreenArt, TextFieldsHoldTheLongestTextsTheGameSets)
{
    Staged message("GenericMessage");
    auto& text = child<TextField>(*message.symbol, "genericmessage");
    for (const std::string line : { "Sorry there was a problem playing the video.",
             "Sorry the video was not completed successfully.", "Dummy rewarded video for testing purposes." })
        expectFits(text, line, 3);
    // Both are direct children of the message, so their boxes share one coordinate system. The
    // whole text box, not just its text, must end above the button.
    EXPECT_LE(text.boundsInParent().bottom(), child<DisplayObject>(*message.symbol, "cancel").boundsInParent().y);

    Staged stats("StatsScreenLayout");
    // The largest 32-bit unsigned number with its separators, the widest score such a counter can
    // show.
    for (const char* path : { "best.score", "last.score" })
        expectFits(child<TextField>(*stats.symbol, path), "4,294,967,295", 1);

    Staged offer("RewardedVideoOverlay");
    auto& time = child<TextField>(*offer.symbol, "continuebtn.video.time");
    expectFits(time, "9", 1);
    // The countdown takes the arrow's place.
    const Rect arrow = child<DisplayObject>(*offer.symbol, "continuebtn.video.arrow").boundsInParent();
    const Rect field = time.boundsInParent();
    // Field and arrow have the same parent, so their centres can be compared directly.
    EXPECT_NEAR(field.x + field.width / 2, arrow.x + arrow.width / 2, 6);
    EXPECT_NEAR(field.y + field.height / 2, arrow.y + arrow.height / 2, 6);

    Staged settings("SettingsMenu");
    expectFits(child<TextField>(*settings.symbol, "version.version"), "1.0.1", 1);
    // The holder is placed by its left edge.
    const Rect holder = child<DisplayObject>(*settings.symbol, "version").getBounds();
    EXPECT_GE(holder.x, 0);
    EXPECT_LE(holder.x, 10);

    for (const auto& card : HELP_CARDS) {
        auto symbol = ArtCatalogue::standard().create(card);
        // Without a level the search gives null, the cast keeps it null and the card is passed
        // over.
        if (auto* level = dynamic_cast<TextField*>(find(*symbol, "level")))
            expectFits(*level, "999", 1);
    }
}

// Adds the text fields at any depth under node, parents before children. The pointers are not
// owned and hold good only while the tree does.
void collectTexts(DisplayObject& node, std::vector<TextField*>& found)
{
    if (auto* field = dynamic_cast<TextField*>(&node))
        found.push_back(field);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&node)) {
        for (int i = 0; i < container->numChildren(); ++i)
            collectTexts(*container->getChildAt(i), found);
    }
}

TEST(ScreenArt, NoCaptionOrCardTextIsCutOff)
{
    for (const auto& symbol : requiredSymbols()) {
        auto art = ArtCatalogue::standard().create(symbol.name);
        std::vector<TextField*> texts;
        collectTexts(*art, texts);
        for (TextField* field : texts) {
            SCOPED_TRACE(symbol.name + ": " + field->text());
            const Rect box = field->getBounds();
            EXPECT_LE(field->textWidth(), box.width - 4);
            EXPECT_LE(field->textHeight(), box.height - 4);
        }
    }
}

TEST(ScreenArt, EverySymbolRendersAtSmallAndLargeScales)
{
    for (const auto& symbol : requiredSymbols()) {
        SCOPED_TRACE(symbol.name);
        auto art = ArtCatalogue::standard().create(symbol.name);
        const Rect bounds = art->getBounds();
        ASSERT_FALSE(bounds.isEmpty());
        for (const double scale : { 1.0, 2.6 }) {
            SCOPED_TRACE(scale);
            // A window on the middle of the drawing keeps the large stage-sized symbols cheap.
            const int width = static_cast<int>(std::min(bounds.width * scale, 400.0)) + 1;
            // Cuts the window to at most 401 x 301 pixels; the added pixel keeps it from being
            // empty when tiny art rounds down to 0.
            const int height = static_cast<int>(std::min(bounds.height * scale, 300.0)) + 1;
            platform::BitmapData image(width, height);
            const double cx = (bounds.x + bounds.width / 2) * scale;
            const double cy = (bounds.y + bounds.height / 2) * scale;
            // Scales first, then shifts the drawing's centre onto the window's middle. Art from x
            // = 100 to 140 at scale 2.6 has its centre at 312, so a 105-pixel window shifts it by
            // 52.5 - 312 = -259.5.
            image.draw(*art, platform::Matrix { scale, 0, 0, scale, width / 2.0 - cx, height / 2.0 - cy },
                platform::RenderQuality::high);
            bool drawn = false;
            // Looks at every third pixel each way and stops at the first visible one, so marks
            // under three pixels across could go unseen.
            for (int y = 0; y < height && !drawn; y += 3) {
                for (int x = 0; x < width && !drawn; x += 3)
                    drawn = (image.getPixel32(x, y) >> 24) != 0;
            }
            EXPECT_TRUE(drawn);
        }
    }
}

} // namespace
} // namespace zorvath::art
