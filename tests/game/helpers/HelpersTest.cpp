/*
 * Checks the static functions of Helpers against small display trees, bitmaps and strings. A
 * typical test builds its tree with container() and quad(), passes it to one helper, and reads the
 * result from the return value, the changed nodes or the pixels. Some state outlives a single
 * check: the recorded log lines, which are cleared between cases, and the static screen size in
 * AppSettings, which the overlay fixture saves, changes and puts back. The pointer test also steps
 * a headless application between sending an event and reading the position.
 */
#include "game/helpers/Helpers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "core/engine/Engine.hpp"
#include "errors/KelvornError.hpp"
#include "platform/art/ArtBitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/HeadlessApp.hpp"
#include "support/RecordedLogging.hpp"
#include "support/RefusedConstruction.hpp"

namespace quintavo {
namespace {

using platform::DisplayObjectContainer;
using platform::Quad;
using platform::TextField;

std::shared_ptr<DisplayObjectContainer> container(const std::string& name) {
    auto node = DisplayObjectContainer::create();
    node->setName(name);
    return node;
}
std::shared_ptr<Quad> quad(const std::string& name) {
    auto node = Quad::create(10, 10);
    node->setName(name);
    return node;
}

TEST(Helpers, RefusesConstruction) { test::expectConstructionRefused<Helpers>(); }

// root { a { b (a quad), c { }, "" { b } }, img (a quad), "" { a } }: the unnamed containers
// catch a path whose empty segment would be looked up as the name "".
TEST(HelpersGetChildByName, WalksDottedPathsAndLogsOnlyAPathThatStopsEarly) {
    test::RecordedLogging logging;
    const auto root = container("root");
    const auto a = container("a");
    const auto b = quad("b");
    const auto c = container("c");
    const auto img = quad("img");
    root->addChild(a);
    root->addChild(img);
    a->addChild(b);
    a->addChild(c);
    const auto unnamedInA = container("");
    unnamedInA->addChild(quad("b"));
    a->addChild(unnamedInA);
    const auto unnamedInRoot = container("");
    unnamedInRoot->addChild(container("a"));
    root->addChild(unnamedInRoot);

    struct Case {
        std::string path;
        std::shared_ptr<platform::DisplayObject> expected;
        bool logs;
    };
    // The flag separates two kinds of miss. If just the last segment is missing, as in "a.x" or
    // "a.c.d", the answer is a silent null. If the walk stops earlier, as at "x.b" or below the
    // quad in "a.b.c", an error is logged too. An empty segment counts as such a stop even at the
    // end: "a." is logged although a does hold a child named "".
    const std::vector<Case> cases{
        {"a", a, false},       {"missing", nullptr, false}, {"a.b", b, false},       {"a.c", c, false},
        {"a.x", nullptr, false}, {"a.c.d", nullptr, false},   {"x.b", nullptr, true}, {"img.b", nullptr, true},
        {"a.b.c", nullptr, true}, {"a.x.b", nullptr, true},
        {"a.", nullptr, true},    {"a..b", nullptr, true},   {".a", nullptr, true},   {".", nullptr, true},
    };
    for (const Case& c : cases) {
        // The recording runs on across the loop, so without this a line logged for one path would
        // count against the next.
        logging.lines().clear();
        EXPECT_EQ(Helpers::getChildByName(*root, c.path), c.expected) << c.path;
        const std::vector<std::string> expectedLines =
            c.logs ? std::vector<std::string>{"[Helpers] [ERROR] getChildByName(name = '" + c.path + "' not found!!!"}
                   : std::vector<std::string>{};
        EXPECT_EQ(logging.lines(), expectedLines) << c.path;
    }
}

TEST(HelpersGetRealName, IsTheLastSegment) {
    EXPECT_EQ(Helpers::getRealName("exitWindow.cancelBtn"), "cancelBtn");
    EXPECT_EQ(Helpers::getRealName("a.b.c"), "c");
    EXPECT_EQ(Helpers::getRealName("plain"), "plain");
    EXPECT_EQ(Helpers::getRealName("trailing."), "");
    // Addresses are compared, not texts: the function returns a reference, and equal input has to
    // lead to the same stored string.
    EXPECT_EQ(&Helpers::getRealName("a.b.c"), &Helpers::getRealName("a.b.c")) << "kept once computed";
}

TEST(HelpersScoreText, RoundsHalvesUpAndSeparatesThousandsWithDots) {
    // 999.5 becomes 1000 and so gains a separator, while 999.49 stays 999. -0.5 goes up to 0 and
    // is written without a minus sign. 1000001 shows that a group keeps its leading zeros.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},           {12, "12"},         {123, "123"},         {999, "999"},
        {999.5, "1.000"},   {999.49, "999"},    {1000, "1.000"},      {123456, "123.456"},
        {1234567, "1.234.567"}, {1000001, "1.000.001"}, {-1234, "-1.234"}, {-0.5, "0"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(Helpers::scoreWithSeparator(score), text) << score;

    auto field = TextField::create(100, 20);
    Helpers::setScoreOnTextFieldWithSeparator(*field, 2500.5);
    EXPECT_EQ(field->text(), "2.501");
}

TEST(HelpersTrees, BatchTextFieldsOfAtMostTenCharactersAndRoundPositions) {
    const auto root = container("root");
    const auto middle = container("middle");
    const auto deep = container("deep");
    root->addChild(middle);
    middle->addChild(deep);
    auto ten = TextField::create(10, 10, "0123456789");
    auto eleven = TextField::create(10, 10, "0123456789A");
    auto empty = TextField::create(10, 10, "");
    auto accented = TextField::create(10, 10, "éééééééééé");  // ten characters, twenty bytes
    // Both fields start out batchable, so the false expected later proves that the pass switches
    // the flag off and doesn't just leave it alone. An empty field is refused although it is
    // within the length limit.
    eleven->setBatchable(true);
    empty->setBatchable(true);
    deep->addChild(ten);
    deep->addChild(eleven);
    middle->addChild(empty);
    root->addChild(accented);

    Helpers::recursiveBatchTextFields(*root);
    EXPECT_TRUE(ten->batchable());
    EXPECT_FALSE(eleven->batchable());
    EXPECT_FALSE(empty->batchable());
    EXPECT_TRUE(accented->batchable());

    // Halves go up, not away from zero: 1.5 becomes 2, but -1.5 becomes -1. The field ten lies two
    // levels below middle, which shows that the pass goes down the tree.
    middle->setPosition(1.5f, -1.5f);
    ten->setPosition(2.4f, 2.6f);
    Helpers::recursiveForceCoordonatesToInteger(*root);
    EXPECT_EQ(middle->x(), 2);
    EXPECT_EQ(middle->y(), -1);
    EXPECT_EQ(ten->x(), 2);
    EXPECT_EQ(ten->y(), 3);
}

TEST(HelpersScale9, TheGridKeepsTheWholePartsOfTheBorders) {
    platform::HeadlessRuntime runtime(16, 16);
    // The context is given a pointer to the runtime's renderer, so the runtime is declared first
    // and is destroyed last.
    const auto gpu = std::make_shared<platform::GpuContext>(&runtime.renderer());
    struct Case {
        int width, height;
        double p;
        platform::Rectangle grid;
    };
    // For 10 px at 0.25 a border is 2.5 and the grid starts at 2, but its size is 10 - 2 * 2.5 =
    // 5, not 10 - 2 * 2 = 6. The far border is therefore left with 3 px.
    for (const Case& c : {Case{10, 10, 0.25, {2, 2, 5, 5}}, Case{100, 40, 0.25, {25, 10, 50, 20}},
                          Case{30, 20, 0.1, {3, 2, 24, 16}}}) {
        const auto image =
            Helpers::createScale9Image(platform::Texture::fromBitmap(gpu, platform::Bitmap(c.width, c.height)), c.p);
        EXPECT_EQ(image->grid(), c.grid) << c.width << "x" << c.height << " " << c.p;
    }
}

// The overlay picture over a 40 x 60 screen.
class HelpersTutorialBg : public ::testing::Test {
protected:
    // The resolution is static and shared with other tests. _width and _height are initialised
    // when the fixture is constructed, before SetUp runs, so they hold the old values for
    // TearDown.
    void SetUp() override { AppSettings::setScreenResolution(40, 60); }
    void TearDown() override {
        AppSettings::SCREEN_WIDTH = _width;
        AppSettings::SCREEN_HEIGHT = _height;
    }
    static uint32_t alphaAt(const platform::ArtBitmap& bitmap, int x, int y) { return bitmap.pixel(x, y) >> 24; }

    int _width = AppSettings::SCREEN_WIDTH;
    int _height = AppSettings::SCREEN_HEIGHT;
    platform::ArtBitmap bitmap{40, 60};
    std::shared_ptr<Quad> overlay = [] {
        auto q = Quad::create(40, 60, 0x102030);
        q->setAlpha(0.5f);
        return q;
    }();
};

TEST_F(HelpersTutorialBg, WithoutAnInteractiveObjectCoversTheScreen) {
    bitmap.fill(0xFF0000, 1);  // whatever was drawn before is cleared
    Helpers::createTutorialBg(overlay.get(), nullptr, false, bitmap);
    for (auto [x, y] : {std::pair{0, 0}, {39, 59}, {20, 30}}) {
        // Half of 255 is 127.5, hence the tolerance of 1; red left under the overlay would give
        // 255. The colour reads back as the full 0x102030, not darkened by the alpha.
        EXPECT_NEAR(alphaAt(bitmap, x, y), 128, 1);
        EXPECT_EQ(bitmap.pixel(x, y) & 0xFFFFFF, 0x102030u);
    }
}

TEST_F(HelpersTutorialBg, WithoutAnOverlayIsTransparent) {
    bitmap.fill(0xFF0000, 1);
    const auto target = quad("target");
    // Without an overlay there is nothing to cut from, so the object and the circle flag make no
    // difference. Every seventh pixel each way is sampled.
    Helpers::createTutorialBg(nullptr, target.get(), true, bitmap);
    for (int y = 0; y < 60; y += 7) {
        for (int x = 0; x < 40; x += 7) EXPECT_EQ(alphaAt(bitmap, x, y), 0u) << x << "," << y;
    }
}

TEST_F(HelpersTutorialBg, CutsARectangleOrACircleWhereTheObjectIs) {
    const auto target = Quad::create(16, 16);
    target->setPosition(10, 20);

    // The object spans x 10 to 26 and y 20 to 36, so (24, 34) lies just inside its far corner and
    // (28, 38) just outside.
    Helpers::createTutorialBg(overlay.get(), target.get(), false, bitmap);
    EXPECT_EQ(alphaAt(bitmap, 11, 21), 0u) << "inside the rectangle";
    EXPECT_EQ(alphaAt(bitmap, 24, 34), 0u);
    EXPECT_NEAR(alphaAt(bitmap, 5, 5), 128, 1) << "outside";
    EXPECT_NEAR(alphaAt(bitmap, 28, 38), 128, 1);

    // A circle about (10, 20) of radius 32 / 4.25, about 7.5.
    Helpers::createTutorialBg(overlay.get(), target.get(), true, bitmap);
    // The bitmap still holds the rectangle cut by the first call. (20, 30) was transparent there
    // and is covered again below, so each call has to repaint the whole picture.
    EXPECT_EQ(alphaAt(bitmap, 10, 20), 0u) << "the centre";
    EXPECT_EQ(alphaAt(bitmap, 5, 20), 0u);
    EXPECT_NEAR(alphaAt(bitmap, 20, 30), 128, 1) << "inside the box, outside the circle";
    EXPECT_NEAR(alphaAt(bitmap, 10, 30), 128, 1);
}

TEST(HelpersIsIOS, KnowsTheDevicesAndSdlsPlatformName) {
    for (const char* name : {"iPhone OS 7.0 iPhone5,1", "iPad", "IPOD touch", "iOS"}) EXPECT_TRUE(Helpers::isIOS(name)) << name;
    for (const char* name : {"Linux", "Android", "Mac OS X", "Windows", ""}) EXPECT_FALSE(Helpers::isIOS(name)) << name;
}

TEST(HelpersPointer, IsTheNativePointerInTheObjectsSpace) {
    test::HeadlessApp app;
    app.step();
    const auto holder = container("holder");
    holder->setPosition(40, 50);
    holder->setScale(2);
    const auto inner = quad("inner");
    inner->setPosition(5, 0);
    holder->addChild(inner);
    app.engine()->addChild(holder);

    // The position is read after a step that follows the event. A hover is enough, no press is
    // needed.
    app.pointer(platform::PointerPhase::Hover, 100, 200);
    app.step();
    const platform::Point local = Helpers::getInternalMousePositionIn(*inner);
    EXPECT_FLOAT_EQ(local.x, 25);  // (100 - 40) / 2 - 5
    EXPECT_FLOAT_EQ(local.y, 75);  // (200 - 50) / 2
}

}  // namespace
}  // namespace quintavo
