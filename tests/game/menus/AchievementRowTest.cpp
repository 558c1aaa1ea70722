/*
 * Feeds achievements into a scroll list and checks what the rows show, which pointer gestures they
 * report and how they borrow their views from a shared pool. The fixture first hands the static
 * view factory a builder that assembles a view from plain display parts, then gives the list its
 * row factory. Setting the data provider creates the rows, and each row carries its view as its
 * first child. Taps go in through the stage, and the events they cause are caught there as well.
 * The pool is static state, so the fixture sets it up before a test and destroys it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/model/achievements/AchievementVO.hpp"
#include "game/menus/view/types/achievements/ui/ItemRenderer.hpp"
#include "game/menus/view/types/achievements/ui/ItemRendererViewFactory.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollList.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo::test {
namespace {

using namespace quintavo::platform;

constexpr float ROW_WIDTH = 300;
constexpr float ROW_HEIGHT = 60;

// The XML document dies with this function, so a value object that kept the node rather than
// reading it in its constructor would hold a dangling handle.
std::shared_ptr<IAchievementVO> achievement(const std::string& attributes) {
    pugi::xml_document document;
    document.load_string(("<achievement " + attributes + "/>").c_str());
    return std::make_shared<AchievementVO>(document.first_child());
}

// In the description, "#&amp;#" is XML for the placeholder "#&#", which the row replaces by the
// amount: "Destroy #&# red marbles" is shown as "Destroy 300 red marbles".
const char* const RED = R"(id="red_ruler" frame="8" title="Red Ruler" description="Destroy #&amp;# red marbles" hasAmount="true" amount="300" amountColor="0xC01010" isCurrentAmountIncrementable="true" hasButton="false")";
const char* const FACEBOOK = R"(id="facebook_friend" frame="14" title="Facebook Friend" description="Like us" hasButton="true" buttonFrame="2" isInteractive="true")";
const char* const SHOWN_ONLY = R"(id="shown_only" frame="3" title="Shown" description="A button that takes no taps" hasButton="true" buttonFrame="1" isInteractive="false")";

// Row views like the configuration document's "achievementData": three text fields, a badge clip
// of 16 frames and a button clip of 3 frames, 40 x 20 at (240, 20), on a 300 x 60 panel.
class AchievementRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder captures the fixture, so the factory must not outlive it; TearDown destroys
        // the factory for that reason. The 2 is the number of views built in advance.
        ItemRendererViewFactory::initialize([this](const std::string& name) { return buildView(name); }, "achievementData", 2);
        list->setRowFactory([] { return ItemRenderer::create(); });
        scene.stage->addChild(list);
    }
    void TearDown() override {
        // Disposing the list sends the borrowed views back to the pool, so it comes before the
        // factory's end, which disposes what the pool holds.
        list->dispose();
        ItemRendererViewFactory::destroy();
    }
    std::shared_ptr<DisplayObject> buildView(const std::string& name) {
        // Each build is recorded by name, so a test can tell a view that was newly built from one
        // that was reused.
        builtNames.push_back(name);
        auto view = DisplayObjectContainer::create();
        view->addChild(Quad::create(ROW_WIDTH, ROW_HEIGHT, 0x333333));
        // The row finds its parts by these names, so the view needs a child for each of them.
        for (const char* field : {ItemRenderer::TITLE, ItemRenderer::DESCRIPTION, ItemRenderer::AMOUNT}) {
            auto text = TextField::create(100, 20);
            text->setName(field);
            view->addChild(text);
        }
        view->addChild(clip(ItemRenderer::BADGE, 16, 0, 0, 20, 20));
        view->addChild(clip(ItemRenderer::BUTTON, 3, 240, 20, 40, 20));
        return view;
    }
    std::shared_ptr<MovieClip> clip(const char* name, int frames, float x, float y, int w, int h) {
        std::vector<std::shared_ptr<Texture>> textures;
        // Each frame gets its own shade: the low byte is i * 16, at most 15 * 16 = 240 for the
        // badge, so it never spills into the next byte.
        for (int i = 0; i < frames; ++i) textures.push_back(scene.solidTexture(w, h, 0xFF000000u | static_cast<uint32_t>(i * 16)));
        auto movie = MovieClip::create(textures);
        movie->setName(name);
        movie->setPosition(x, y);
        return movie;
    }
    void show(std::vector<std::shared_ptr<IAchievementVO>> achievements) {
        // The vector holds pointers to the interface, so each std::any stores exactly
        // std::shared_ptr<IAchievementVO>. An any_cast matches the exact type, and a pointer to
        // the concrete class would not be recognised.
        std::vector<std::any> items(achievements.begin(), achievements.end());
        list->setDataProvider(std::move(items));
    }
    // The static cast holds because the list's row factory creates nothing but ItemRenderer.
    ItemRenderer& row(size_t i) { return static_cast<ItemRenderer&>(*list->rowAt(i)); }
    template <class T>
    std::shared_ptr<T> part(size_t i, const char* name) {
        // Child 0 of a row is the view it took from the pool; the named parts sit directly inside
        // that view.
        auto& view = static_cast<DisplayObjectContainer&>(*row(i).getChildAt(0));
        return std::dynamic_pointer_cast<T>(view.getChildByName(name));
    }
    // Coordinates are the stage's. The list lies at the origin, so y 0 to 60 is row 0 and y 60 to
    // 120 is row 1 as long as nothing is scrolled.
    void tap(float x, float y) {
        scene.stage->handlePointer({PointerPhase::Began, x, y});
        scene.stage->handlePointer({PointerPhase::Ended, x, y});
    }
    std::vector<std::string> triggeredIds() {
        std::vector<std::string> ids;
        // A row without an achievement appears as "?", so an unexpected trigger still shows up in
        // the compared list.
        for (const auto* target : triggered) ids.push_back(target->achievement() ? target->achievement()->ID() : "?");
        return ids;
    }
    void listenForTriggered() {
        // Listening on the stage works because the event bubbles up from the row; its target
        // remains the row that was tapped.
        scene.stage->addEventListener(Event::TRIGGERED, [this](Event& e) {
            triggered.push_back(dynamic_cast<ItemRenderer*>(e.target()));
        });
    }

    // Members are built in this order and destroyed in reverse, so logging is recorded from before
    // the scene and the list exist until after they are gone.
    RecordedLogging logging;
    platform::test::DisplayScene scene{300, 200};
    std::shared_ptr<ScrollList> list = ScrollList::create(ROW_WIDTH, 100, ScrollListSkin{});
    std::vector<std::string> builtNames;
    std::vector<ItemRenderer*> triggered;
};

TEST_F(AchievementRowTest, RowShowsProgressBadgeAndButtonByWonState) {
    auto red = achievement(RED);
    // Progress is set before the rows are made: 57 of 300 must read "57/300".
    red->setCurrentAmount(57);
    auto wonRed = achievement(RED);
    wonRed->setWon(true);
    auto facebook = achievement(FACEBOOK);
    auto wonFacebook = achievement(FACEBOOK);
    wonFacebook->setWon(true);
    // Four rows of 60 are 240 high in a list of 100, and the checks below reach row 3 as well, so
    // rows outside the visible part must exist too.
    show({red, wonRed, facebook, wonFacebook});

    EXPECT_EQ(part<TextField>(0, ItemRenderer::TITLE)->text(), "Red Ruler");
    EXPECT_EQ(part<TextField>(0, ItemRenderer::DESCRIPTION)->text(), "Destroy 300 red marbles");
    auto amount = part<TextField>(0, ItemRenderer::AMOUNT);
    EXPECT_TRUE(amount->visible());
    EXPECT_EQ(amount->text(), "57/300");
    EXPECT_EQ(amount->color(), 0xC01010u);
    EXPECT_EQ(amount->hAlign(), HAlign::Right);
    // Clip frames count from 0. An achievement not yet won shows badge frame 0, and a won one
    // shows the frame from its own XML, 8 for the ruler and 14 for the friend.
    EXPECT_EQ(part<MovieClip>(0, ItemRenderer::BADGE)->currentFrame(), 0);
    EXPECT_FALSE(part<MovieClip>(0, ItemRenderer::BUTTON)->visible());

    // Winning hides the progress text, although this achievement does have an amount.
    EXPECT_FALSE(part<TextField>(1, ItemRenderer::AMOUNT)->visible());
    EXPECT_EQ(part<MovieClip>(1, ItemRenderer::BADGE)->currentFrame(), 8);

    EXPECT_FALSE(part<TextField>(2, ItemRenderer::AMOUNT)->visible());
    EXPECT_TRUE(part<MovieClip>(2, ItemRenderer::BUTTON)->visible());
    EXPECT_EQ(part<MovieClip>(2, ItemRenderer::BUTTON)->currentFrame(), 2);
    // The button disappears once the achievement is won, even though its XML has hasButton="true".
    EXPECT_EQ(part<MovieClip>(3, ItemRenderer::BUTTON)->visible(), false);
    EXPECT_EQ(part<MovieClip>(3, ItemRenderer::BADGE)->currentFrame(), 14);
    // Short texts are batched, long ones are not.
    EXPECT_TRUE(part<TextField>(0, ItemRenderer::TITLE)->batchable());
    EXPECT_FALSE(part<TextField>(0, ItemRenderer::DESCRIPTION)->batchable());
}

TEST_F(AchievementRowTest, OnlyAReleaseOnTheButtonOfAnInteractiveRowTriggers) {
    // Rows 0 (social, interactive), 1 (button without taps), each 60 high from y 0.
    show({achievement(FACEBOOK), achievement(SHOWN_ONLY)});
    listenForTriggered();
    // The button covers x 240 to 280 and y 20 to 40 of its row, so (250, 30) is inside it.
    tap(250, 30);  // on row 0's button
    EXPECT_EQ(triggeredIds(), std::vector<std::string>{"facebook_friend"});
    triggered.clear();
    tap(100, 30);  // elsewhere on row 0
    // In row 1 this is the local point (250, 30), the same spot on the button as in the first tap,
    // so the difference comes from isInteractive alone.
    tap(250, 90);  // on row 1's button, which takes no taps
    EXPECT_TRUE(triggered.empty());
    // Pressed on the button, released off it.
    scene.stage->handlePointer({PointerPhase::Began, 250, 30});
    // Still on row 0, but left of the button, which begins at x 240.
    scene.stage->handlePointer({PointerPhase::Ended, 150, 30});
    EXPECT_TRUE(triggered.empty());
}

TEST_F(AchievementRowTest, DragStartedOnTheButtonIsNoTapAndADisabledListTakesNone) {
    std::vector<std::shared_ptr<IAchievementVO>> many(6, nullptr);
    for (auto& a : many) a = achievement(FACEBOOK);
    show(many);  // 360 of rows in a 100 view: scrollable
    listenForTriggered();
    scene.stage->handlePointer({PointerPhase::Began, 250, 30});
    // The pointer travels 30 up and comes back, so it is released exactly where it was pressed.
    // The position at release alone would make this a tap; the movement in between must rule it
    // out.
    scene.stage->handlePointer({PointerPhase::Moved, 250, 0});
    scene.stage->handlePointer({PointerPhase::Moved, 250, 30});
    scene.stage->handlePointer({PointerPhase::Ended, 250, 30});
    EXPECT_TRUE(triggered.empty());
    list->setEnabled(false);
    tap(250, 30);
    EXPECT_TRUE(triggered.empty());
    // The same tap works again, which shows that the disabled state blocked it and that the
    // earlier drag left nothing behind.
    list->setEnabled(true);
    tap(250, 30);
    EXPECT_EQ(triggered.size(), 1u);
}

TEST_F(AchievementRowTest, RowsBorrowPooledViewsAndGiveThemBack) {
    ASSERT_EQ(ItemRendererViewFactory::numPooled(), 2u);
    // The counter belongs to the class, not to this list, so the test compares against a starting
    // value.
    const int aliveBefore = ItemRenderer::numAlive();
    show({achievement(RED), achievement(RED), achievement(FACEBOOK)});
    EXPECT_EQ(ItemRenderer::numAlive(), aliveBefore + 3);
    EXPECT_EQ(ItemRendererViewFactory::numPooled(), 0u);  // two from the pool, one built
    // Three builds in total: two in advance by initialize and one when the third row found the
    // pool empty.
    EXPECT_EQ(builtNames, std::vector<std::string>(3, "achievementData"));

    list->dispose();
    EXPECT_EQ(ItemRenderer::numAlive(), aliveBefore);
    // The view built on demand joins the pool as well, which grows from 2 to 3 instead of dropping
    // back to its first size.
    EXPECT_EQ(ItemRendererViewFactory::numPooled(), 3u);
    const std::shared_ptr<DisplayObject> again = ItemRendererViewFactory::fromPool();
    // A returned view must be detached and back at the origin, or the next row would inherit the
    // place it had in its previous one.
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_EQ(again->x(), 0);
    EXPECT_EQ(again->y(), 0);
    ItemRendererViewFactory::toPool(again);

    // The pool's end disposes what it holds (disposing drops every listener).
    again->addEventListener("probe", [](Event&) {});
    // The local pointer keeps the view alive past the pool's end, so its listeners can still be
    // examined. TearDown calls destroy once more, so a second call must be harmless.
    ItemRendererViewFactory::destroy();
    EXPECT_FALSE(again->hasEventListener("probe"));
    EXPECT_EQ(ItemRendererViewFactory::numPooled(), 0u);
    EXPECT_EQ(ItemRendererViewFactory::fromPool(), nullptr) << "no builder after destroy";
}

TEST_F(AchievementRowTest, ItemThatIsNoAchievementIsLoggedAndShownEmpty) {
    // An int is not the pointer type a row expects. The row must log this and stay without an
    // achievement rather than throw.
    list->setDataProvider({std::any(42)});
    const auto& lines = logging.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("No data!!!") != std::string::npos;
    }));
    EXPECT_EQ(row(0).achievement(), nullptr);
}

TEST(ItemRendererViewFactoryTest, CannotBeConstructed) { EXPECT_ANY_THROW(ItemRendererViewFactory()); }

}  // namespace
}  // namespace quintavo::test
