/*
 * Checks how a native layer shares the pointer between its views and the game. Each view holds one
 * button that writes its own id to a common list, so the list tells which view got the click, and
 * the result of handlePointer tells whether the layer took the event or left it to the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/PushButton.hpp"

namespace quintavo::platform {
namespace {

std::shared_ptr<ControlView> viewWithButton(std::vector<int>& clicks, int id) {
    auto view = std::make_shared<ControlView>();
    auto button = std::make_shared<PushButton>();
    // The views are alike, so their buttons overlap exactly and the order of the views decides
    // between them; (150, 150) lies off both.
    button->setSize(100, 100);
    button->addClickListener([&clicks, id](PushButton&) { clicks.push_back(id); });
    view->root()->addChild(button);
    return view;
}

void tap(NativeLayer& layer, float x, float y) {
    layer.handlePointer({PointerPhase::Began, x, y});
    layer.handlePointer({PointerPhase::Ended, x, y});
}

TEST(NativeLayerPointer, TheTopViewTakesThePointerFirstAndViewsThatStayOnTopStayThere) {
    NativeLayer layer(200, 200);
    std::vector<int> clicks;
    const auto console = viewWithButton(clicks, 1);
    console->setStaysOnTop(true);
    layer.addChild(console);
    const auto later = viewWithButton(clicks, 2);
    layer.addChild(later);  // added later, yet under the console
    EXPECT_EQ(layer.children().back(), console);
    tap(layer, 50, 50);
    EXPECT_EQ(clicks, (std::vector<int>{1}));

    console->root()->setMouseEnabled(false);
    tap(layer, 50, 50);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(layer.handlePointer({PointerPhase::Began, 150, 150})) << "no view takes it: it goes to the game";
}

TEST(NativeLayerPointer, APressThatWentToTheGameKeepsItsMovesAndItsEnd) {
    NativeLayer layer(200, 200);
    std::vector<int> clicks;
    layer.addChild(viewWithButton(clicks, 1));
    EXPECT_FALSE(layer.handlePointer({PointerPhase::Began, 150, 150}));
    // (50, 50) is over the button, yet the gesture began off it, so where the pointer is now does
    // not matter.
    EXPECT_FALSE(layer.handlePointer({PointerPhase::Moved, 50, 50}));
    EXPECT_FALSE(layer.handlePointer({PointerPhase::Ended, 50, 50}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(layer.handlePointer({PointerPhase::Hover, 50, 50})) << "hovering over a control is the view's";
}

}  // namespace
}  // namespace quintavo::platform
