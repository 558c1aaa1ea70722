/*
 * Runs the debug console inside a headless app and checks it from outside: taps, button clicks and
 * direct calls go in, and the results are read from the native controls, the app's active state
 * and the events it dispatched. Tests that need the console build a ConsoleApp of their own, so
 * bindings, sleep state and pane text don't carry over. The logger setup and the pool of line
 * records are reached through static calls, which is why pool sizes are compared with a reading
 * taken earlier in the same test.
 */
#include "engine/cpu/console/ConsoleCPU.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "BuildConfig.hpp"
#include "engine/cpu/console/ConsoleFixture.hpp"
#include "engine/cpu/console/LineVO.hpp"
#include "engine/globals/console/ConsoleEventConsts.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/manager/MenusManagerViewMediator.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ComboBox.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/NativeScrollBar.hpp"
#include "platform/native/controls/TextArea.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/renderer/GpuRenderer.hpp"

namespace quintavo {
namespace {

using test::ConsoleApp;
using platform::Point;

// Compares with the build constant instead of a fixed answer, so the test holds in builds with the
// console and without it. The pointer and the named child of the native layer have to agree.
TEST(ConsoleSetting, TheAppOpensAConsoleOnlyWhenTheSettingIsOn) {
    test::HeadlessApp app;  // the build's own setting: off unless built with QUINTAVO_CONSOLE
    app.step();
    EXPECT_EQ(app.app().console() != nullptr, buildconfig::USE_CONSOLE);
    EXPECT_EQ(app.app().nativeLayer().getChildByName("console") != nullptr, buildconfig::USE_CONSOLE);
}

TEST(ConsoleReadout, ShowsItsFirstFiguresOnlyAfterMoreThanAThirdOfASecond) {
    ConsoleApp app;  // the frame in which the console opened, a sixtieth, counts
    auto& console = app.console();
    // 0.0167 s from the opening frame plus 3 x 0.1 s make 0.3167 s, still under a third of a
    // second, so the labels stand without figures.
    for (int frame = 0; frame < 3; ++frame) app.app().step(0.1);
    EXPECT_EQ(console.fpsField()->text(), "FPS : ");
    EXPECT_EQ(console.msField()->text(), "| MS : ");
    EXPECT_EQ(console.memField()->text(), "| MEM : ");
    app.app().step(0.1);
    EXPECT_EQ(console.fpsField()->text(), "FPS : 12");  // 5 ticks in 0.4167 s
    // The figure is the length of the latest frame, 100 ms, not the average over the count, which
    // would be about 83 ms.
    EXPECT_EQ(console.msField()->text(), "| MS: 100");
    // The number may not start with 0, so a reading below 1 MB fails as well as a missing one.
    EXPECT_TRUE(std::regex_match(console.memField()->text(), std::regex(R"(\| MEM: [1-9][0-9]*\.[0-9]{2} MB)")))
        << console.memField()->text();
    // The count starts again: 20 frames of a sixtieth make a third of a second and a little more.
    for (int frame = 0; frame < 20; ++frame) app.app().step();
    // 20 ticks in 0.3333 s give 60, and a frame of 16.67 ms is shown rounded to 17.
    EXPECT_EQ(console.fpsField()->text(), "FPS : 60");
    EXPECT_EQ(console.msField()->text(), "| MS: 17");
}


// In the cases with two clicks the second one probes the state the first has left: SLEEP after
// DESTROY or CLOSE must change nothing, WAKEUP after SLEEP must undo it.
TEST(ConsoleCommands, EachCommandButtonReachesTheNativeRoot) {
    struct Case {
        std::vector<const char*> clicks;
        std::function<void(ConsoleApp&, int gcBefore)> check;
    };
    const Case cases[] = {
        {{"SLEEP"},
         [](ConsoleApp& app, int) {
             EXPECT_FALSE(app.app().app().isActive());
             EXPECT_EQ(app.app().dispatchCount("GlobalEvent__context_sleep"), 1u);
         }},
        {{"SLEEP", "WAKEUP"},
         [](ConsoleApp& app, int) {
             EXPECT_TRUE(app.app().app().isActive());
             EXPECT_EQ(app.app().dispatchCount("GlobalEvent__context_wakeup"), 1u);
         }},
        {{"GC"},
         [](ConsoleApp& app, int gcBefore) {
             // One click raises the request count by two, so the check is on the difference from
             // the count taken just before the clicks.
             EXPECT_EQ(app.app().runtime().garbageCollectionRequests(), gcBefore + 2);
         }},
        {{"DESTROY", "SLEEP"},
         [](ConsoleApp& app, int) {
             // Engine and context are gone, but the app object survives and still reports itself
             // active, which shows that the later SLEEP had no effect.
             EXPECT_EQ(app.app().engine(), nullptr);
             EXPECT_EQ(app.app().app().context(), nullptr);
             EXPECT_TRUE(app.app().app().isActive()) << "after the destroy the console's commands are ignored";
         }},
        {{"CLOSE", "SLEEP"},
         [](ConsoleApp& app, int) {
             EXPECT_FALSE(app.console().container()->root()->visible());
             EXPECT_FALSE(app.console().isEnabled());
             EXPECT_TRUE(app.app().app().isActive()) << "a closed console takes no clicks";
         }},
    };
    // A new app for each case, since DESTROY and CLOSE leave a console that the next case could
    // not use.
    for (const Case& c : cases) {
        ConsoleApp app;
        app.app().run(0.1);  // past the start-up's own garbage collection
        // Empties the record of events, so that a count of 1 in a check can come only from the
        // clicks.
        app.app().clearBusLog();
        const int gcBefore = app.app().runtime().garbageCollectionRequests();
        for (const char* name : c.clicks) app.click(name);
        c.check(app, gcBefore);
    }
}

// What the game's stage hears of the pointer, one letter a phase.
std::string touchesOfTheGame(ConsoleApp& app, const std::vector<std::pair<platform::PointerPhase, Point>>& path) {
    std::string heard;
    const auto stage = app.app().app().renderer()->stage();
    // The listener writes to a local string by reference, so it has to be removed before the
    // function returns.
    const auto listener = stage->addEventListener(platform::TouchEvent::TOUCH, [&heard](platform::Event& e) {
        const auto phase = static_cast<platform::TouchEvent&>(e).touch().phase;
        // Any phase other than the three named, hover included, is written as 'h', so unexpected
        // events show up in the string too.
        heard += phase == platform::PointerPhase::Began ? 'b' : phase == platform::PointerPhase::Moved ? 'm'
               : phase == platform::PointerPhase::Ended ? 'e' : 'h';
    });
    for (const auto& [phase, at] : path) {
        app.app().pointer(phase, static_cast<float>(at.x), static_cast<float>(at.y));
        // A frame after each pointer event lets that phase be handled before the next one is sent.
        app.app().step();
    }
    stage->removeEventListener(listener);
    return heard;
}

// The place of the press decides who gets the whole gesture. A press on the console that moves
// onto the game gives an empty string, and a press on the game that moves and ends over the pane
// still gives "bme".
TEST(ConsoleInput, APressOnTheConsoleStaysOutOfTheGameAndAPressOnTheGameStaysInIt) {
    using platform::PointerPhase;
    ConsoleApp app;
    const Point onConsole = ConsoleApp::centreOf(*app.console().button("MAXIMIZE"));
    const Point onPane{100, 100};  // the log pane once maximised
    const Point onGame{240, 500};
    EXPECT_EQ(touchesOfTheGame(app, {{PointerPhase::Began, onConsole}, {PointerPhase::Moved, onGame},
                                     {PointerPhase::Ended, onGame}}),
              "");
    // The pane is hidden until the console is maximised, so the point at 100, 100 belongs to it
    // only from here on.
    app.click("MAXIMIZE");
    ASSERT_TRUE(app.console().output()->visible());
    EXPECT_EQ(touchesOfTheGame(app, {{PointerPhase::Began, onPane}, {PointerPhase::Ended, onPane}}), "");
    EXPECT_EQ(touchesOfTheGame(app, {{PointerPhase::Began, onGame}, {PointerPhase::Moved, onPane},
                                     {PointerPhase::Ended, onPane}}),
              "bme");
}

TEST(ConsoleCommands, MinimiseAndMaximiseShowAndHideTheLogPane) {
    ConsoleApp app;
    auto& console = app.console();
    EXPECT_FALSE(console.output()->visible()) << "the console starts minimised";
    EXPECT_FALSE(console.button("MINIMIZE")->visible());
    app.click("MAXIMIZE");
    EXPECT_TRUE(console.output()->visible());
    EXPECT_TRUE(console.scrollBar()->visible());
    EXPECT_FALSE(console.button("MAXIMIZE")->visible());
    app.click("MINIMIZE");
    EXPECT_FALSE(console.output()->visible());
    EXPECT_FALSE(console.scrollBar()->visible());
}

TEST(ConsoleCommands, ThePointerShowsTheHandOverTheButtons) {
    ConsoleApp app;
    const Point onSleep = ConsoleApp::centreOf(*app.console().button("SLEEP"));
    app.app().pointer(platform::PointerPhase::Hover, static_cast<float>(onSleep.x), static_cast<float>(onSleep.y));
    app.app().step();
    EXPECT_EQ(app.app().runtime().pointerCursor(), platform::PointerCursor::Hand);
    // The same point that the input test uses as part of the game: leaving the button has to bring
    // the arrow back.
    app.app().pointer(platform::PointerPhase::Hover, 240, 500);
    app.app().step();
    EXPECT_EQ(app.app().runtime().pointerCursor(), platform::PointerCursor::Arrow);
}

// Collects the names of the show requests in the order they are dispatched. The watch is set in
// the constructor, so it is in place before a test body starts.
class ConsoleScreenList : public ::testing::Test {
protected:
    ConsoleScreenList() {
        app.app().watchDispatches([this](const PooledEvent& event) {
            if (event.type() == MenuEvent::SHOW) shown.push_back(static_cast<const MenuEvent&>(event).name());
        });
    }
    ConsoleApp app;
    std::vector<std::string> shown;
};

TEST_F(ConsoleScreenList, ListsTheScreenMapAndShowsTheScreenChosen) {
    std::vector<std::string> ids;
    for (const auto& row : MenusManagerViewMediator::VIEW_TO_MEDIATOR_MAP()) ids.push_back(row.name);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(app.console().levelListCombo()->items(), ids);
    // The index of a row in the list is the index in the screen map. Clearing first means each
    // choice must give exactly one request, with that row's id.
    for (size_t i = 0; i < ids.size(); ++i) {
        shown.clear();
        app.chooseScreen(static_cast<int>(i));
        EXPECT_EQ(shown, (std::vector<std::string>{ids[i]}));
    }
}

TEST_F(ConsoleScreenList, AnIdOutsideTheScreenMapShowsNothing) {
    for (const char* id : {"nowhere", "", "MAIN_MENU"}) {
        // Sent straight to the app, because the list itself offers only ids from the map. The
        // capitals check that an id is not matched regardless of case.
        app.app().app().onConsoleEvent(ConsoleEventConsts::COMBO_LEVEL_CLICK, BaseConsole::LevelListEntry{"", id, ""});
    }
    // An event that carries no entry at all must be ignored in the same way.
    app.app().app().onConsoleEvent(ConsoleEventConsts::COMBO_LEVEL_CLICK, std::nullopt);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ConsoleScreenList, WhileAsleepNothingIsHandled) {
    int bound = 0;
    app.console().resize(1100, 800);  // room for a binding button
    app.console().addBinding("ping", [&bound](const CallbackParams&) { ++bound; });
    // Opened before the sleep so that the later tap falls on a real row of an open list; on a
    // closed one it would prove nothing.
    app.click(*app.console().levelListCombo());  // dropped down while awake
    ASSERT_TRUE(app.console().levelListCombo()->isOpen());
    Point row;
    app.console().levelListCombo()->rowCenter(0, row);
    const Point onEntry = app.console().levelListCombo()->localToGlobal(row);

    // Puts the console to sleep, not the app. The app stays active, which is how the ignored SLEEP
    // click can be told from one that worked.
    app.console().sleep();
    app.app().tap(static_cast<float>(onEntry.x), static_cast<float>(onEntry.y));
    app.app().step();
    app.click("SLEEP");
    app.click(*app.console().bindButtons().front());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(app.app().app().isActive());
    EXPECT_EQ(bound, 0);

    // The same two buttons answer now, so the clicks before were refused by the sleep and did not
    // simply miss. A count of 1 also shows that the earlier click is not made up for.
    app.console().wakeup();
    app.click(*app.console().bindButtons().front());
    app.click("SLEEP");
    EXPECT_EQ(bound, 1);
    EXPECT_FALSE(app.app().app().isActive());
}


TEST(ConsoleBindings, ButtonsThatDoNotFitLeaveTheContainerAndComeBackOnAResize) {
    ConsoleApp app;
    auto& console = app.console();
    std::vector<std::string> calls;
    for (const char* id : {"one", "two", "three", "four"}) {
        console.addBinding(
            id, [&calls](const CallbackParams& params) { calls.push_back(std::any_cast<std::string>(params.at(0))); },
            CallbackParams{std::string(id) + "!"});
    }
    auto shownButtons = [&] {
        std::vector<std::string> names;
        for (const auto& button : console.bindButtons()) {
            // A button without room keeps its place in bindButtons() but has no parent, so the
            // parent tells which ones are shown.
            if (button->parent()) names.push_back(button->name());
        }
        return names;
    };
    // Between the screen list and the minimise button: at 480 the console is laid out as wide as
    // it needs (605 + the list + 60 a binding) and three buttons of 68 fit.
    struct Step {
        double width;
        std::vector<std::string> shown;
    };
    const Step steps[] = {
        {480, {"one", "two", "three"}},
        {1100, {"one", "two", "three", "four"}},
        {480, {"one", "two", "three"}},
    };
    for (const Step& step : steps) {
        console.resize(step.width, 800);
        EXPECT_EQ(shownButtons(), step.shown) << step.width;
    }
    // Index 1 is "two", and the callback must receive the parameter bound with it, not that of a
    // neighbour.
    app.click(*console.bindButtons().at(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"two!"}));

    console.removeBinding("two");
    EXPECT_EQ(console.bindButtons().size(), 3u);
    // "three" moves up into the freed place, while "four" stays bound but out of the container.
    console.resize(480, 800);  // one binding less needs 60 less: two fit now
    EXPECT_EQ(shownButtons(), (std::vector<std::string>{"one", "three"}));
}

TEST(ConsoleBindings, ABoundIdIsReplacedWhenOverwritingAndKeptOtherwise) {
    ConsoleApp app;
    auto& console = app.console();
    std::string called;
    // The text is copied into the returned callback, since the argument is gone by the time a
    // button is clicked; only the result is held by reference.
    auto calling = [&called](std::string what) { return [&called, what](const CallbackParams&) { called = what; }; };
    console.resize(1100, 800);  // room for the button
    console.addBinding("act", calling("first"));
    console.addBinding("act", calling("kept?"), std::nullopt, false);
    // The last argument turns overwriting off, so the first callback must survive. Without it a
    // second binding under the same id replaces the first, as "second" does below.
    app.click(*console.bindButtons().front());
    EXPECT_EQ(called, "first");
    console.addBinding("act", calling("second"));
    app.click(*console.bindButtons().front());
    EXPECT_EQ(called, "second");
    EXPECT_EQ(console.bindButtons().size(), 1u);

    console.removeAllBindings();
    EXPECT_TRUE(console.bindButtons().empty());
    EXPECT_FALSE(console.hasBinding("act"));
}

std::string paneLine(const ConsoleCPU& console, int line) { return console.output()->lineText(line); }

TEST(ConsoleLogPane, TheLineThatGoesPastAThousandLeavesTheNewest501OnceUnderTheirNumbers) {
    ConsoleApp app;
    auto& console = app.console();
    LoggerFactory::setMaxOutputLevel(0);  // only the lines of this test
    const size_t firstNumber = console.lineCounter();
    for (int i = 0; i < 1000; ++i) console.appendText("line " + std::to_string(i), 0);
    // Whatever the app logged before is in the pane too: start from a count of exactly 1000.
    while (console.visibleLines().size() < 1000) console.appendText("filler", 0);
    ASSERT_EQ(console.visibleLines().size(), 1000u);
    const size_t poolBefore = LineVO::poolSize();

    console.appendText("the newest", 0xFF0000);
    // The 1001st line triggers the cut: 500 old lines go, their records return to the pool, and
    // 501 remain.
    ASSERT_EQ(console.visibleLines().size(), 501u);
    EXPECT_EQ(LineVO::poolSize(), poolBefore + 500);
    EXPECT_EQ(console.output()->numLines(), 502);  // the break after the last line opens an empty one
    // The counter holds the number the next line will get, so the newest line has one less. If
    // that is 1200, the 501 lines kept run from 700 to 1200: the cut does not renumber them.
    const size_t newest = console.lineCounter() - 1;
    EXPECT_EQ(paneLine(console, 501), std::to_string(newest) + " the newest ");
    EXPECT_EQ(paneLine(console, 1), std::to_string(newest - 500) + " " + console.visibleLines().front()->text + " ");
    EXPECT_EQ(console.visibleLines().back()->text, "the newest");
    EXPECT_GE(newest, firstNumber + 1000);
    // After the cut the pane stands at its first line, not at the newest.
    EXPECT_EQ(console.output()->scrollV(), 1);

    console.appendText("after", 0);
    EXPECT_EQ(LineVO::poolSize(), poolBefore + 499) << "a spare record is taken again";
    EXPECT_EQ(paneLine(console, 502), std::to_string(newest + 1) + " after ");
}

TEST(ConsoleLogPane, LinesAreColouredByLevelAndTheNumbersKeepThePaneFormat) {
    ConsoleApp app;
    auto& console = app.console();
    const auto logger = LoggerFactory::getLogger("Colours");
    logger->debug("a debug line");
    logger->error("an error line");
    logger->warning("a warning line");
    logger->info("an info line");
    const std::string& pane = console.output()->text();
    struct Case {
        const char* line;
        uint32_t color;
    };
    const Case cases[] = {
        {"[Colours] [DEBUG] a debug line", 0x0000FF},
        {"[Colours] [ERROR] an error line", 0xFF0000},
        {"[Colours] [WARNING] a warning line", 0x000000},
        {"[Colours] [INFO] an info line", 0x000000},
    };
    for (const Case& c : cases) {
        // The match starts at the blank between number and text, so at + 1 is the first character
        // of the coloured part.
        const size_t at = pane.find(std::string(" ") + c.line + " \n");
        ASSERT_NE(at, std::string::npos) << c.line;
        // For the first line of the pane no break is found, and npos + 1 wraps to 0, which is the
        // right start.
        const size_t lineStart = pane.rfind('\n', at) + 1;
        EXPECT_EQ(console.output()->formatAt(at + 1).color, c.color) << c.line;
        EXPECT_EQ(console.output()->formatAt(at + 1).font, "DejaVu Sans Mono");
        EXPECT_EQ(console.output()->formatAt(lineStart).color, 0x000000u) << "the number of " << c.line;
        EXPECT_EQ(console.output()->formatAt(at).color, 0x000000u) << "the blank after the number";
    }
}

TEST(ConsoleScreenshot, OpenOverTheMainMenuWithColouredLinesAndTheScreenListDroppedDown) {
    ConsoleApp app;
    ASSERT_TRUE(app.app().runUntilDispatched(MenuEvent::SHOW, 60));
    app.app().run(2);
    app.click("MAXIMIZE");
    const auto logger = LoggerFactory::getLogger("Screenshot");
    for (int i = 0; i < 4; ++i) {
        logger->debug("debug line", i);
        logger->error("error line", i);
        logger->warning("warning line", i);
    }
    // Down to the newest lines with the wheel over the pane.
    const Point onPane = test::ConsoleApp::centreOf(*app.console().output());
    // The distance is far more than the pane can scroll, so the position must stop at its maximum.
    app.app().wheel(static_cast<float>(onPane.x), static_cast<float>(onPane.y), -10000);
    app.app().step();
    EXPECT_EQ(app.console().output()->scrollV(), app.console().output()->maxScrollV());
    // Dropped down last, after the scrolling, so that the list is open when the picture is taken.
    app.click(*app.console().levelListCombo());
    app.app().step();
    const auto path = app.app().saveScreenshot("console_open_over_main_menu");
    // Checks only that the picture was written; its content is not compared with anything.
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace quintavo
