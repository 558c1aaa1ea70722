/*
 * Drives a drop-down list with the fixture's pointer and wheel calls and checks which entries it
 * reports and when it is open. Each choice lands in chosen through the listener, while clicks on
 * the button under the list land in belowClicks, so a press that leaks through the open list shows
 * up as a count.
 */
#include "platform/native/controls/ComboBox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/controls/ControlsFixture.hpp"
#include "platform/native/controls/PushButton.hpp"

namespace quintavo::platform {
namespace {

class ComboBoxTest : public test::ControlsFixture {
protected:
    ComboBoxTest() {
        combo->setItems({"main_menu", "about_menu", "level1"});
        combo->addChoiceListener([this](int index) { chosen.push_back(index); });
        // Under the drop-down, where the list covers it.
        below->addClickListener([this](PushButton&) { belowClicks++; });
        view->root()->addChild(combo);  // above the button
    }
    // A row that is out of view has no centre, so the assertion stops here before a meaningless
    // point is tapped.
    void pick(int index) {
        Point row;
        ASSERT_TRUE(combo->rowCenter(index, row));
        tapOn(*combo, row);
    }

    std::shared_ptr<PushButton> below = add<PushButton>(10, 40, 100, 60);
    std::shared_ptr<ComboBox> combo = add<ComboBox>(10, 10, 100, 26);
    std::vector<int> chosen;
    int belowClicks = 0;
};

TEST_F(ComboBoxTest, APressDropsTheListDownAndAnEntryReleasedOnIsChosen) {
    tap(50, 20);
    ASSERT_TRUE(combo->isOpen());
    pick(2);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(belowClicks, 0) << "the list covers what lies under it";

    tap(50, 20);
    pick(2);  // the same entry again is a choice again
    EXPECT_EQ(chosen, (std::vector<int>{2, 2}));
}

TEST_F(ComboBoxTest, APressElsewhereOrOnTheBoxClosesTheListWithoutAChoice) {
    tap(50, 20);
    tap(300, 250);
    EXPECT_FALSE(combo->isOpen());
    tap(50, 20);
    tap(50, 20);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_TRUE(chosen.empty());
    tap(50, 60);
    EXPECT_EQ(belowClicks, 1) << "with the list closed, the button under it takes the press";
}

TEST_F(ComboBoxTest, TheWheelScrollsAListLongerThanItsRows) {
    combo->setItems({"a", "b", "c", "d", "e", "f"});
    combo->setRowCount(3);
    tap(50, 20);
    Point row;
    EXPECT_FALSE(combo->rowCenter(4, row));
    // Local y 40 is below the 26 high box, so the wheel turns over the open list, and index 4 must
    // come into view for pick to find it.
    const Point onList = combo->localToGlobal({50, 40});
    EXPECT_TRUE(wheel(onList.x, onList.y, -2));
    pick(4);
    EXPECT_EQ(chosen, (std::vector<int>{4}));
}

}  // namespace
}  // namespace quintavo::platform
