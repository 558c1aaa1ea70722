/*
 * Checks that the named view events are reused: each type string has one shared instance, and each
 * createEventWith call overwrites its name. A listener must therefore read the name during
 * dispatch and not keep the event.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/menus/view/types/about/AboutMenuViewEvent.hpp"
#include "game/menus/view/types/mainmenu/MainMenuViewEvent.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace quintavo::test {
namespace {

TEST(NamedViewEventTest, OneInstancePerTypeWithItsNameOverwrittenThatDoesNotBubble) {
    MainMenuViewEvent& first = MainMenuViewEvent::createEventWith(MainMenuViewEvent::CLICK_BTN, "playBtn");
    // Both references are the same object, so this call also clears the name "playBtn" seen
    // through the first.
    MainMenuViewEvent& again = MainMenuViewEvent::createEventWith(MainMenuViewEvent::CLICK_BTN);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.name(), "") << "a name left out is empty";
    EXPECT_EQ(std::string(again.type()), "MainMenuViewEvent__clickBtn");
    EXPECT_FALSE(again.bubbles());
    // The instance belongs to the type string, not to the class: another string gives another
    // object.
    MainMenuViewEvent& other = MainMenuViewEvent::createEventWith("MainMenuViewEvent__other", "x");
    EXPECT_NE(&other, &first);
    EXPECT_EQ(std::string(other.type()), "MainMenuViewEvent__other");

    // Dispatched on a view, listeners read the payload of the latest createEventWith.
    platform::EventDispatcher view;
    std::string heard;
    view.addEventListener(AboutMenuViewEvent::CLICK, [&heard](platform::Event& e) {
        heard = static_cast<AboutMenuViewEvent&>(e).name();
    });
    view.dispatchEvent(AboutMenuViewEvent::createEventWith(AboutMenuViewEvent::CLICK, "bg"));
    EXPECT_EQ(heard, "bg");
}

}  // namespace
}  // namespace quintavo::test
