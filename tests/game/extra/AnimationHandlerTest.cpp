/*
 * Builds a small display tree, hands AnimationHandler its animations as XML and checks the
 * property values it leaves on the targets. Expressions and targets are resolved in initialize,
 * which load calls, so the tree must be laid out before load. After that, prepare writes the start
 * values at once, while start runs the tweens from the current values to their ends and then calls
 * the completion. The tests pass time through advance, and warnings are read back from the
 * recorded log.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "game/extra/misc/animation/Animation.hpp"
#include "game/extra/misc/animation/AnimationHandler.hpp"
#include "game/level1/PlayFakes.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

// A screen of three parts: "title" (100 x 40 at 50, 200), "panel" (a container at 10, 20) holding
// "label" (20 x 10), and the screen itself; a handler over an `animations` element of the test's.
class AnimationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This setting is what __APP_WIDTH__ and __APP_HEIGHT__ read, so it has to be in place
        // before load.
        AppSettings::setScreenResolution(480, 800);
        title->setName("title");
        title->setPosition(50, 200);
        panel->setName("panel");
        panel->setPosition(10, 20);
        label->setName("label");
        panel->addChild(label);
        screen->addChild(title);
        screen->addChild(panel);
    }

    // The handler over `animations` markup (the element's children), with the six properties.
    AnimationHandler& load(const std::string& animations, double scaleXY = 1,
                           const std::string& props = "x,y,alpha,scaleX,scaleY,rotation") {
        // Loading replaces the previous tree and invalidates its nodes, so the handler is made
        // anew each time and takes its element from the new tree.
        document.load_string(("<animations props=\"" + props + "\">" + animations + "</animations>").c_str());
        handler = std::make_unique<AnimationHandler>(std::make_shared<test::FixedScale>(scaleXY));
        handler->initialize(*screen, document.child("animations"));
        return *handler;
    }
    void advance(double seconds, int steps = 1) {
        // The time is shared out among the steps: advance(1, 4) would make four advances of 0.25
        // s.
        for (int i = 0; i < steps; ++i) handler->advanceTime(seconds / steps);
    }

    test::RecordedLogging logging;
    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::Quad> title = platform::Quad::create(100, 40);
    std::shared_ptr<platform::DisplayObjectContainer> panel = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::Quad> label = platform::Quad::create(20, 10);
    pugi::xml_document document;
    std::unique_ptr<AnimationHandler> handler;
};

TEST_F(AnimationHandlerTest, ValueExpressionsAreReadAgainstTheTargetAsItIsLaidOut) {
    struct Case {
        const char* expression;
        const char* property;
        double expected;
    };
    // A sign in front of a size makes the result relative to the property's laid-out value:
    // "-height*1.5" for y is 200 - 40 * 1.5 = 140. Without a sign the size is taken as it is, so
    // "width" for x is 100. The last row shows that an empty expression reads as 0, not as the
    // current alpha of 1.
    const std::vector<Case> cases{
        {"__initial__", "y", 200},
        {"__APP_WIDTH__", "x", 480},
        {"__APP_HEIGHT__", "y", 800},
        {"width", "x", 100},
        {"height", "y", 40},
        {"+width*0.5", "x", 50 + 50},
        {"-height*1.5", "y", 200 - 60},
        {"+height*2", "y", 200 + 80},
        {"*width*2", "x", 50 - 200},          // any sign but "+" subtracts
        {"+width*height", "x", 50 + 4000},
        {"+width*2*5", "x", 50 + 200},        // operands past the second are ignored
        {"0.25", "scaleX", 0.25},
        {"-3.5", "rotation", -3.5},
        {"", "alpha", 0},
    };
    for (const Case& c : cases) {
        // The previous case has overwritten one of these, and load reads them as the initial
        // values. With x left at 480 by the __APP_WIDTH__ case, "+width*0.5" would give 530
        // instead of 100.
        title->setPosition(50, 200);
        title->setScale(1);
        title->setRotation(0);
        title->setAlpha(1);
        load(std::string("<animation id=\"a\"><tween target=\"title\"><data id=\"") + c.property + "\" start=\"" +
             c.expression + "\" end=\"__initial__\"/></tween></animation>")
            .prepare("a");
        // The value is read back by property name, so one loop can check x, y, scaleX, rotation
        // and alpha alike.
        const auto value = title->tweenProperty(c.property)->get();
        EXPECT_NEAR(value, c.expected, 1e-5) << c.expression << " for " << c.property;
    }
}

TEST_F(AnimationHandlerTest, AMalformedNumberReadsZeroAndIsLogged) {
    load(R"(<animation id="a" duration="0,35"><tween target="title" duration="zero">
              <data id="x" start="1,5" end="__initial__"/></tween></animation>)")
        .prepare("a");
    // "1,5" gives 0 and not 1: the text is rejected as a whole rather than read up to the comma.
    // As x was 50 before, the 0 also shows that prepare wrote it.
    EXPECT_FLOAT_EQ(title->x(), 0);
    for (const char* text : {"0,35", "zero", "1,5"}) {
        EXPECT_TRUE(logging.has(std::string("[AnimationHandler] [WARNING] The number '") + text +
                                "' cannot be read; 0 is used"))
            << text;
    }
}

// The completion waits for the larger of the animation's duration and its tweens' (delays not
// added); scaleByApp stretches a tween's duration, not its delay.
TEST_F(AnimationHandlerTest, TheCompletionComesAfterTheAnimationsDuration) {
    struct Case {
        // Attributes pasted as they are into the tween's tag.
        const char* tween;
        double scaleXY;
        double completesAt;
        double tweenEndsAt;
    };
    // The fifth row in numbers: the scaled duration is 0.3 * 2 = 0.6, so the completion comes at
    // max(0.35, 0.6) = 0.6, and the tween ends at 0.1 + 0.6 = 0.7, after the completion. In the
    // last row "True" is not taken for "true", so the 0.3 stays unscaled and the animation's own
    // 0.35 decides.
    const std::vector<Case> cases{
        {R"(duration="0.3")", 1, 0.35, 0.3},
        {R"(duration="0.3" delay="0.2")", 1, 0.35, 0.5},
        {R"(duration="0.5")", 1, 0.5, 0.5},
        {R"(duration="0.3" scaleByApp="true")", 2, 0.6, 0.6},
        {R"(duration="0.3" delay="0.1" scaleByApp="true")", 2, 0.6, 0.7},
        {R"(duration="0.3" scaleByApp="True")", 2, 0.35, 0.3},
    };
    for (const Case& c : cases) {
        // start goes from the current value, and the case before left x at 100; without the reset
        // the tween would count as ended at the first step.
        title->setX(0);
        load(std::string(R"(<animation id="a" duration="0.35"><tween target="title" )") + c.tween +
                 R"(><data id="x" start="0" end="100"/></tween></animation>)",
             c.scaleXY);
        int completions = 0;
        handler->start("a", [&] { ++completions; });
        const double step = 0.01;
        double time = 0;
        double completedAt = -1, endedAt = -1;
        // The loop runs on past the completion, both to let a delayed tween finish and to catch a
        // completion that is called twice. The two times are set once, at the first step that
        // shows the event.
        while (time < 1.0) {
            advance(step);
            time += step;
            if (completions > 0 && completedAt < 0) completedAt = time;
            if (title->x() >= 100 && endedAt < 0) endedAt = time;
        }
        EXPECT_EQ(completions, 1) << c.tween;
        EXPECT_NEAR(completedAt, c.completesAt, 1e-6) << c.tween;
        EXPECT_NEAR(endedAt, c.tweenEndsAt, 1e-6) << c.tween;
    }
}

TEST_F(AnimationHandlerTest, AnUnknownOrMissingTransitionRunsLinear) {
    for (const char* transition : {R"(transition="wobbly")", "", R"(transition="linear")"}) {
        // As start runs from the current x, each pass needs it back at 0 for a quarter of the way
        // to be 25.
        title->setX(0);
        load(std::string(R"(<animation id="a"><tween target="title" duration="1" )") + transition +
             R"(><data id="x" start="0" end="100"/></tween></animation>)");
        handler->start("a");
        advance(0.25);
        EXPECT_NEAR(title->x(), 25, 1e-3) << transition;
    }
    title->setX(0);
    load(R"(<animation id="a"><tween target="title" duration="1" transition="easeOut"><data id="x" start="0" end="100"/></tween></animation>)");
    handler->start("a");
    advance(0.25);
    // Linear would stand at 25 here; an easing that starts fast is well ahead of that, and 30
    // leaves a margin between the two.
    EXPECT_GT(title->x(), 30) << "a known transition is used as it is";
}

// Only the `props` names are animated, each from its first `data`; the others stay as they are.
TEST_F(AnimationHandlerTest, OnlyTheListedPropertiesWithDataAreAnimated) {
    // x has two data elements, and the 5 to 7 of the first must win over the 9. y and width have
    // data but are not in the props given below, while alpha is in them without data.
    load(R"(<animation id="a"><tween target="title" duration="0.1">
              <data id="x" start="5" end="7"/><data id="x" start="9" end="9"/>
              <data id="y" start="11" end="13"/><data id="width" start="1" end="1"/>
            </tween></animation>)",
         1, "x,alpha");
    handler->prepare("a");
    EXPECT_FLOAT_EQ(title->x(), 5);
    EXPECT_FLOAT_EQ(title->y(), 200) << "y is not in props";
    EXPECT_FLOAT_EQ(title->alpha(), 1) << "alpha has no data";
    handler->start("a");
    // 0.2 s is twice the tween's duration, so x must also stay at its end value once it is
    // reached.
    advance(0.2);
    EXPECT_FLOAT_EQ(title->x(), 7);
    EXPECT_FLOAT_EQ(title->width(), 100);
}

TEST_F(AnimationHandlerTest, ValuesAreTheOnesOfInitializeAndStartGoesFromWhereThePropertiesAre) {
    // At load x is 50 and the width 100, which fixes the start at 50 + 100 = 150 and the end at
    // 50, whatever happens to x later.
    load(R"(<animation id="a"><tween target="title" duration="1"><data id="x" start="+width*1" end="__initial__"/></tween></animation>)");
    title->setX(400);  // moved after initialize
    handler->start("a");  // not prepared: from 400 towards the laid-out 50
    advance(0.5);
    // Halfway from 400 to 50 is 225; a run from the stored start of 150 would be at 100.
    EXPECT_NEAR(title->x(), 225, 1e-3);
    advance(0.5);
    EXPECT_FLOAT_EQ(title->x(), 50);
    handler->prepare("a");
    EXPECT_FLOAT_EQ(title->x(), 150) << "the start as read at initialize";
}

// A tween whose target is missing is dropped; the rest of the animation runs. A missing middle of
// a dotted path is logged by the lookup, a missing plain name is not.
TEST_F(AnimationHandlerTest, TweensOfMissingTargetsAreDroppedAndTheOthersRun) {
    load(R"(<animation id="a" duration="0.1">
              <tween target="ghost" duration="2"><data id="x" start="0" end="1"/></tween>
              <tween target="nothere.label" duration="2"><data id="x" start="0" end="1"/></tween>
              <tween target="panel.label" duration="0.1"><data id="alpha" start="0" end="0.5"/></tween>
              <tween target="__this__" duration="0.1"><data id="y" start="3" end="4"/></tween>
            </animation>)");
    // The two left are the one on label, reached through its parent by the dotted path, and the
    // one on __this__, which is the screen handed to initialize.
    EXPECT_EQ(handler->animation("a")->tweens().size(), 2u);
    EXPECT_DOUBLE_EQ(handler->animation("a")->duration(), 0.1) << "dropped tweens do not lengthen it";
    EXPECT_TRUE(logging.has("[Helpers] [ERROR] getChildByName(name = 'nothere.label' not found!!!"));
    EXPECT_FALSE(logging.hasPrefix("[Helpers] [ERROR] getChildByName(name = 'ghost'"));
    handler->prepare("a");
    EXPECT_FLOAT_EQ(label->alpha(), 0);
    EXPECT_FLOAT_EQ(screen->y(), 3);
    bool completed = false;
    handler->start("a", [&] { completed = true; });
    advance(0.1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(label->alpha(), 0.5) << "the tween ending with the completion has its end value first";
    EXPECT_FLOAT_EQ(screen->y(), 4);
}

TEST_F(AnimationHandlerTest, AnUnknownIdWarnsOnPrepareAndCompletesAtTheNextAdvance) {
    load(R"(<animation id="intro" duration="1"/><animation id="intro" duration="0.2"/>)");
    handler->prepare("outro");
    EXPECT_TRUE(logging.has("[AnimationHandler] [WARNING] prepare(); anim with 'outro' is not registered!"));
    int completions = 0;
    handler->start("outro", [&] { ++completions; });
    // The completion is not called from inside start, even with nothing to animate, so a caller
    // can finish its own work first.
    EXPECT_EQ(completions, 0);
    advance(0.001);
    EXPECT_EQ(completions, 1);

    handler->start("intro", [&] { ++completions; });
    // 0.2 s completes the second "intro" but would leave the first, of 1 s, unfinished.
    advance(0.2);
    EXPECT_EQ(completions, 2) << "the later animation of an id replaces the earlier";
}

TEST_F(AnimationHandlerTest, DestroyStopsEverythingOnTheClock) {
    load(R"(<animation id="a" duration="1"><tween target="title" duration="1"><data id="x" start="0" end="100"/></tween></animation>)");
    bool completed = false;
    handler->start("a", [&] { completed = true; });
    advance(0.5);
    // Taken halfway, so that the last check tells a stopped tween from one that jumped to its end
    // or went back to its start.
    const float x = title->x();
    handler->destroy();
    // Advancing a destroyed handler has to be harmless; this second would otherwise have finished
    // both the tween and the completion.
    advance(1);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(title->x(), x);
}

}  // namespace
}  // namespace quintavo
