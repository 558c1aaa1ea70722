/*
 * Checks two promises of the stage: frame listeners may be added and removed while a frame is
 * being announced, and each render starts from a cleared background.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo::platform::test {
namespace {

TEST(StageTest, FrameNoticeReachesEveryListenerDespiteChangesDuringIt) {
    auto stage = Stage::create(10, 10);
    IFrameNotifier& notifier = *stage;
    std::vector<std::string> heard;
    ListenerId first = 0, second = 0;
    // The listener captures the id by reference because it is assigned only after this call
    // returns; that is in time, as the listener first runs in advanceFrame. It then removes itself
    // and adds another, which must neither skip the second listener nor run the new one within the
    // same frame.
    first = notifier.addFrameListener([&](double s) {
        heard.push_back("first " + std::to_string(s).substr(0, 4));
        notifier.removeFrameListener(first);
        notifier.addFrameListener([&](double) { heard.push_back("late"); });
    });
    second = notifier.addFrameListener([&](double) { heard.push_back("second"); });
    stage->advanceFrame(0.25);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0.25", "second"}));
    heard.clear();
    notifier.removeFrameListener(second);
    stage->advanceFrame(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
}

TEST(StageTest, EachFrameStartsFromTheStageColour) {
    DisplayScene scene(8, 8);
    scene.stage->setColor(0x123456);
    auto quad = Quad::create(4, 4, 0xFF0000);
    scene.stage->addChild(quad);
    scene.render();
    EXPECT_EQ(scene.rgb(1, 1), 0xFF0000u);
    EXPECT_EQ(scene.rgb(6, 6), 0x123456u);
    // The pixel must return to the stage colour, showing that nothing of the previous frame is
    // left behind.
    quad->removeFromParent();
    scene.render();
    EXPECT_EQ(scene.rgb(1, 1), 0x123456u);
}

}  // namespace
}  // namespace quintavo::platform::test
