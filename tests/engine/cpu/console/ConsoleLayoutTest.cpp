/*
 * Builds a console on a stage 800 high and of chosen width, feeds it ticks and pointer events by
 * hand, and compares the geometry, texts, events and log lines that result. makeConsole() wires
 * the parts held by Made: the stage, the clock the console subscribes to, and the list its event
 * callback fills. Positions are read in the console's own unscaled units, except where
 * localToGlobal() turns them into stage points. The last two tests need no console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/cpu/console/ConsoleCPU.hpp"
#include "engine/globals/console/ConsoleConsts.hpp"
#include "engine/globals/console/ConsoleEventConsts.hpp"
#include "errors/KelvornError.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ComboBox.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "platform/native/controls/RectangleShape.hpp"
#include "platform/native/controls/NativeScrollBar.hpp"
#include "platform/native/controls/TextArea.hpp"
#include "support/RecordedLogging.hpp"
#include "utils/beacon/IBeacon.hpp"

namespace quintavo {
namespace {

// A frame clock that a test ticks by hand.
class HandBeacon final : public IBeacon {
public:
    // Holds one callback at a time, so a second registration would replace the first. The fixed
    // handle 7 is what unregisterTick() must get back.
    platform::ListenerId registerTick(TickCallback callback, bool sendRealTime, platform::ListenerId) override {
        _callback = std::move(callback);
        realTime = sendRealTime;
        return 7;
    }
    // A subscriber that returns any other handle keeps its callback and still shows as
    // subscribed().
    void unregisterTick(platform::ListenerId handle) override {
        if (handle == 7) _callback = nullptr;
    }
    bool subscribed() const { return _callback != nullptr; }
    void tick(double seconds) {
        if (_callback) _callback(seconds);
    }
    bool realTime = false;

private:
    TickCallback _callback;
};

// Members are destroyed in reverse order, so this hold on the console is dropped before the events
// its callback writes to.
struct Made {
    std::shared_ptr<platform::NativeLayer> stage;
    std::shared_ptr<HandBeacon> beacon = std::make_shared<HandBeacon>();
    std::vector<std::string> events;
    std::shared_ptr<ConsoleCPU> console;
};

// The result lives on the heap because the console's callback keeps the address of made->events,
// which must not move when the bundle is returned. Without ids the console gets no list at all,
// while an empty vector would give it a list with no entries.
std::unique_ptr<Made> makeConsole(int stageWidth, std::optional<std::vector<std::string>> ids = std::nullopt) {
    auto made = std::make_unique<Made>();
    made->stage = std::make_shared<platform::NativeLayer>(stageWidth, 800);
    std::optional<BaseConsole::LevelList> list;
    if (ids) {
        list.emplace();
        for (const auto& id : *ids) list->push_back(ClassInitVO::create("", id));
    }
    made->console = ConsoleCPU::create(
        made->stage, made->beacon,
        [events = &made->events](const std::string& id, const auto&) { events->push_back(id); }, list);
    return made;
}

class ConsoleLayout : public ::testing::Test {
protected:
    test::RecordedLogging logging;
};

TEST_F(ConsoleLayout, IsAsWideAsTheStageOrAsItNeedsAndScalesDownToTheStage) {
    struct Case {
        int stageWidth;
        std::optional<std::vector<std::string>> ids;
        double width, listWidth;
    };
    // The expected width is the larger of the stage and what the content needs: 605 without a
    // list, plus the list and 10 with one. Twenty characters at 7 each make a list of 140, so 605
    // + 140 + 10 = 755; "abc" would make only 21 and gets 95 instead. The last case has 31
    // characters in its second id, so a list of 217 and a total of 832.
    const Case cases[] = {
        {480, std::nullopt, 605, 0},
        {800, std::nullopt, 800, 0},
        {480, std::vector<std::string>{"twenty_characters_id", "short"}, 605 + 140 + 10, 140},
        {480, std::vector<std::string>{"abc"}, 605 + 95 + 10, 95},
        // Once the list exists, the layout takes its width, which counts every id.
        {480, std::vector<std::string>{"", "a_much_longer_id_than_the_first"}, 605 + 31 * 7 + 10, 31 * 7},
    };
    for (const Case& c : cases) {
        const auto made = makeConsole(c.stageWidth, c.ids);
        ConsoleCPU& console = *made->console;
        const double used = console.topBarBackground()->width();
        EXPECT_EQ(used, c.width) << c.stageWidth;
        EXPECT_DOUBLE_EQ(console.container()->root()->scale(), std::min(1.0, c.stageWidth / c.width));
        EXPECT_EQ(console.button("CLOSE")->x(), used - 30);
        EXPECT_EQ(console.button("MINIMIZE")->x(), used - 62);
        EXPECT_EQ(console.output()->width(), used - 20);
        EXPECT_EQ(console.scrollBar()->x(), used - 20);
        if (c.ids) {
            EXPECT_EQ(console.levelListCombo()->width(), c.listWidth);
        }
    }
}

TEST_F(ConsoleLayout, A480WideStageScalesA605WideConsoleBy480Over605) {
    const auto made = makeConsole(480);
    EXPECT_DOUBLE_EQ(made->console->container()->root()->scale(), 480.0 / 605.0);
    // Through the scale, the pointer still finds the close button in the top right corner.
    const auto close = made->console->button("CLOSE");
    // The button starts at 605 - 30 = 575, so its local 15 is 590 in the console and 590 * 480 /
    // 605, about 468.1, on the stage.
    const platform::Point corner = close->localToGlobal({15, 15});
    EXPECT_NEAR(corner.x, 480 - 15 * 480.0 / 605.0, 1e-9);
    made->stage->handlePointer({platform::PointerPhase::Began, static_cast<float>(corner.x), static_cast<float>(corner.y)});
    made->stage->handlePointer({platform::PointerPhase::Ended, static_cast<float>(corner.x), static_cast<float>(corner.y)});
    EXPECT_EQ(made->events, (std::vector<std::string>{ConsoleEventConsts::CONSOLE_CLOSE}));
    made->console->resize(700, 800);
    EXPECT_EQ(made->console->container()->root()->scale(), 1);
}

TEST_F(ConsoleLayout, TheTopBarIsKeptAsAPictureAndTheWindowButtonsAreGlyphs) {
    const auto made = makeConsole(480);
    ConsoleCPU& console = *made->console;
    EXPECT_TRUE(console.topBarBackground()->cacheAsBitmap());
    EXPECT_EQ(console.topBarBackground()->height(), 30);
    struct Case {
        const char* name;
        platform::ButtonGlyph glyph;
    };
    for (const Case& c : {Case{"CLOSE", platform::ButtonGlyph::Close}, Case{"MINIMIZE", platform::ButtonGlyph::Minimize},
                          Case{"MAXIMIZE", platform::ButtonGlyph::Maximize}, Case{"GC", platform::ButtonGlyph::None}}) {
        EXPECT_EQ(console.button(c.name)->glyph(), c.glyph) << c.name;
        EXPECT_EQ(console.button(c.name)->label(), c.glyph == platform::ButtonGlyph::None ? c.name : "") << c.name;
    }
    EXPECT_EQ(console.button("SLEEP")->x(), 260);
    EXPECT_EQ(console.button("GC")->x() + console.button("GC")->width(), 534);
}

TEST_F(ConsoleLayout, TheReadoutTicksInRealTimeUntilTheConsoleIsDestroyed) {
    const auto made = makeConsole(480);
    EXPECT_TRUE(made->beacon->realTime);
    made->beacon->tick(0.333);
    EXPECT_EQ(made->console->fpsField()->text(), "FPS : ") << "exactly a third of a second is not more";
    // The elapsed time adds up to 0.334, which passes the limit, and two ticks in 0.334 seconds
    // are 5.99 per second, shown as 6.
    made->beacon->tick(0.001);
    EXPECT_EQ(made->console->fpsField()->text(), "FPS : 6");
    // Destroying has to hand back the tick handle and take the console off the stage, even though
    // the test still holds the console.
    made->console->destroy();
    EXPECT_FALSE(made->beacon->subscribed());
    EXPECT_TRUE(made->stage->children().empty());
    made->console->appendText("after the end", 0);  // nothing to write into: no harm
}

TEST_F(ConsoleLayout, AClickOnAButtonWithoutAHandlerIsLoggedAtError) {
    const auto made = makeConsole(480);
    platform::PushButton stray;
    stray.setName("stray");
    // Called directly, since the stray button belongs to no console. Its name is set because the
    // error line quotes it; a null target takes another path and is logged at debug level.
    made->console->onButtonClick(&stray);
    made->console->onButtonClick(nullptr);
    EXPECT_TRUE(logging.has("[ConsoleCPU] [ERROR] This target name 'stray' doesn't have interaction handled"));
    EXPECT_TRUE(logging.has("[ConsoleCPU] [DEBUG] onButtonClick() btn name =  NULL!!!"));
}

TEST(ConsoleConstants, HoldersRefuseConstruction) {
    EXPECT_THROW(ConsoleConsts(), KelvornError);
    EXPECT_THROW(ConsoleEventConsts(), KelvornError);
}

TEST(ClassInitVO, ChildrenKnowTheirParentAndDestroyDropsAll) {
    const auto child = ClassInitVO::create("", "child");
    // The child was made first and without a parent, so its link can only come from being passed
    // in here.
    const auto parent = ClassInitVO::create("MainMenuView", "main_menu", nullptr, {child});
    EXPECT_EQ(child->parent(), parent);
    parent->destroy();
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(parent->classID(), "");
}

}  // namespace
}  // namespace quintavo
