/*
 * Checks when a push button counts a press as a click, how its pressed and hovered looks follow
 * the pointer, and when it lets the pointer through. Events enter at the layer, and each click
 * adds the button's name to clicks, so the tests can count clicks and see their sender. The button
 * covers x 100 to 180 and y 50 to 80, and the points used in the tests are on or around that box.
 */
#include "platform/native/controls/PushButton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/controls/ControlsFixture.hpp"

namespace quintavo::platform {
namespace {

class PushButtonTest : public test::ControlsFixture {
protected:
    PushButtonTest() {
        button->addClickListener([this](PushButton& clicked) { clicks.push_back(clicked.name()); });
        // May come after the listener is added, because the listener reads the name only at the
        // click.
        button->setName("OK");
    }
    std::shared_ptr<PushButton> button = add<PushButton>(100, 50, 80, 30);
    std::vector<std::string> clicks;
};

TEST_F(PushButtonTest, AClickIsAPressReleasedOverTheButton) {
    struct Case {
        const char* what;
        Point pressAt, releaseAt;
        size_t clicks;
    };
    const Case cases[] = {
        {"press and release on it", {120, 60}, {170, 70}, 1},
        {"released beside it", {120, 60}, {200, 60}, 0},
        {"pressed beside it", {90, 60}, {120, 60}, 0},
    };
    for (const Case& c : cases) {
        // All cases share one button and one list, so earlier clicks must not count here.
        clicks.clear();
        press(c.pressAt.x, c.pressAt.y);
        drag(c.releaseAt.x, c.releaseAt.y);
        release(c.releaseAt.x, c.releaseAt.y);
        EXPECT_EQ(clicks.size(), c.clicks) << c.what;
        EXPECT_FALSE(button->isPressed()) << c.what;
    }
}

TEST_F(PushButtonTest, LooksFollowThePointerAndTheHandShowsOverIt) {
    pointer(PointerPhase::Hover, 120, 60);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(layer->cursor(), PointerCursor::Hand);
    press(120, 60);
    EXPECT_TRUE(button->isPressed());
    drag(300, 200);  // held, away from it: neither hovered nor pressed looks
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(button->isHovered());
    drag(120, 60);
    EXPECT_TRUE(button->isPressed());
    release(300, 200);
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(layer->cursor(), PointerCursor::Arrow);

    button->setUseHandCursor(false);
    pointer(PointerPhase::Hover, 120, 60);
    EXPECT_EQ(layer->cursor(), PointerCursor::Arrow);
}

TEST_F(PushButtonTest, HiddenOrMouseDisabledButtonsAndTheirParentsLetThePointerThrough) {
    const auto holder = std::make_shared<NativeControl>();
    view->root()->addChild(holder);
    holder->addChild(button);
    for (NativeControl* off : {static_cast<NativeControl*>(button.get()), holder.get()}) {
        for (int way = 0; way < 2; ++way) {
            way == 0 ? off->setVisible(false) : off->setMouseEnabled(false);
            EXPECT_FALSE(press(120, 60));
            EXPECT_FALSE(release(120, 60));
            // Both switches are put back whichever was used, so each round tests one cause alone.
            off->setVisible(true);
            off->setMouseEnabled(true);
        }
    }
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(press(120, 60)) << "the view takes what its controls take";
}

TEST_F(PushButtonTest, AListenerMayTakeTheButtonAwayDuringItsClick) {
    // Takes the button from its parent and drops the fixture's reference while its click is still
    // being handled.
    button->addClickListener([this](PushButton& clicked) { clicked.removeFromParent(), button.reset(); });
    tap(120, 60);
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK"}));
    EXPECT_FALSE(press(120, 60));
}

}  // namespace
}  // namespace quintavo::platform
