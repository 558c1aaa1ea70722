#include "platform/native/controls/NativeScrollBar.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/native/controls/ControlsFixture.hpp"
#include "platform/native/controls/TextArea.hpp"

namespace quintavo::platform {
namespace {

class NativeScrollBarTest : public test::ControlsFixture {
protected:
    NativeScrollBarTest() {
        field->setMultiline(true);
        std::string text;
        for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\n";
        field->setText(text);
        bar->setScrollTarget(field);
    }
    // Worked out anew at each call, as the thumb moves with the scrolling.
    double thumbCentre() const { return bar->y() + bar->thumbY() + bar->thumbHeight() / 2; }

    std::shared_ptr<TextArea> field = add<TextArea>(0, 0, 180, 200);
    std::shared_ptr<NativeScrollBar> bar = add<NativeScrollBar>(180, 0, 20, 200);
};

TEST_F(NativeScrollBarTest, TheThumbShowsTheShareInViewAndTheTopLine) {
    // The cast keeps the division from being done in whole numbers, which would give 0 here.
    const double share = static_cast<double>(field->visibleLines()) / field->numLines();
    EXPECT_NEAR(bar->thumbHeight(), 200 * share, 1e-9);
    EXPECT_EQ(bar->thumbY(), 0);
    field->setScrollV(field->maxScrollV());
    EXPECT_NEAR(bar->thumbY() + bar->thumbHeight(), 200, 1e-9);

    field->setText("few");
    EXPECT_EQ(bar->thumbHeight(), 200) << "nothing to scroll: no thumb to move";
}

TEST_F(NativeScrollBarTest, DraggingTheThumbScrollsTheField) {
    press(190, thumbCentre());
    drag(190, 400);  // past the end of the track
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    // Far above the track, to show that the scroll position stops at the first line.
    drag(190, thumbCentre() - 1000);
    EXPECT_EQ(field->scrollV(), 1);
    release(190, 0);
}

TEST_F(NativeScrollBarTest, APressOnTheTrackPagesTowardsIt) {
    const int page = field->visibleLines();
    press(190, 195);
    release(190, 195);
    EXPECT_EQ(field->scrollV(), 1 + page);
    // After one page down the thumb has left the top of the track, so y 2 is now above it.
    press(190, 2);
    release(190, 2);
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(NativeScrollBarTest, TheWheelOverTheBarScrollsTheField) {
    EXPECT_TRUE(wheel(190, 100, -1));
    EXPECT_EQ(field->scrollV(), 1 + TextArea::WHEEL_LINES);
}

TEST_F(NativeScrollBarTest, ADisabledBarDoesNothing) {
    bar->setEnabled(false);
    press(190, 195);
    release(190, 195);
    wheel(190, 100, -1);
    EXPECT_EQ(field->scrollV(), 1);
}

}  // namespace
}  // namespace quintavo::platform
