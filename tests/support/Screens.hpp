#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "core/engine/Engine.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/base/MenuViewBase.hpp"
#include "game/menus/view/manager/MenusManagerView.hpp"
#include "game/menus/view/manager/MenusManagerViewMediator.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/MediatorMap.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo::test {

// The real app driven to its screens with the driver's input only (taps on the parts of the current
// screen by dotted path, the back key); it reads what the screen manager shows to check the outcome.
// Used by the end-to-end tests and the screenshot tool.
class Screens {
public:
    // Long enough for a navigation (0.1 s), a start (0.1 s) and the longest intro or outro (0.45 s).
    static constexpr double SETTLE = 0.9;

    explicit Screens(HeadlessApp::Options options = {}) : app(std::move(options)) {}

    static HeadlessApp::Options size(int width, int height) {
        HeadlessApp::Options options;
        options.width = width;
        options.height = height;
        return options;
    }

    // From the start to the main menu with its intro over.
    ::testing::AssertionResult bootToMainMenu() {
        if (!app.runUntilDispatched(MenuEvent::SHOW, 120)) return ::testing::AssertionFailure() << "no screen shown";
        app.run(SETTLE);
        return current() == MenuTypes::MAIN ? ::testing::AssertionSuccess()
                                            : ::testing::AssertionFailure() << "current: " << current();
    }

    std::shared_ptr<MenusManagerView> managerView() const {
        const auto engine = app.engine();
        return engine && engine->numChildren() > 0
                   ? std::dynamic_pointer_cast<MenusManagerView>(engine->getChildAt(0))
                   : nullptr;
    }
    std::shared_ptr<MenusManagerViewMediator> manager() const {
        const auto view = managerView();
        if (!view) return nullptr;
        for (const auto& mediator : const_cast<HeadlessApp&>(app).app().context()->mediatorMap()->mediatorsOf(*view)) {
            if (auto found = std::dynamic_pointer_cast<MenusManagerViewMediator>(mediator)) return found;
        }
        return nullptr;
    }
    std::shared_ptr<MenuViewBase> currentView() const { return manager() ? manager()->currentMenuView() : nullptr; }
    std::shared_ptr<MenuViewBase> stackedView() const { return manager() ? manager()->previousMenuView() : nullptr; }
    std::string current() const { return currentView() ? currentView()->ID() : "<none>"; }
    std::string stacked() const { return stackedView() ? stackedView()->ID() : "<none>"; }

    // The ids of the screens in the manager's view, bottom first (the background is no screen).
    std::vector<std::string> screensInView() const {
        std::vector<std::string> ids;
        if (const auto view = managerView()) {
            for (const auto& child : view->children()) {
                if (const auto screen = std::dynamic_pointer_cast<MenuViewBase>(child)) ids.push_back(screen->ID());
            }
        }
        return ids;
    }
    // Every screen in the view is the current or the stacked one, each once, the stacked one under.
    ::testing::AssertionResult noOrphanScreen() const {
        std::vector<std::string> expected;
        if (stackedView()) expected.push_back(stacked());
        if (currentView()) expected.push_back(current());
        const auto shown = screensInView();
        if (shown == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "in view " << ::testing::PrintToString(shown) << ", current "
                                             << current() << ", stacked " << stacked();
    }

    // The middle of a part of the current screen, on the stage.
    ::testing::AssertionResult tapOn(const std::string& path) {
        const auto screen = currentView();
        const auto part = screen ? Helpers::getChildByName(*screen, path) : nullptr;
        if (!part) return ::testing::AssertionFailure() << "no '" << path << "' on " << current();
        const auto bounds = part->getBounds(nullptr);
        app.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        app.step();
        return ::testing::AssertionSuccess();
    }
    // A tap at a place of the screen given in fractions of its size.
    void tapAt(double fractionX, double fractionY) {
        app.tap(static_cast<float>(fractionX * width()), static_cast<float>(fractionY * height()));
        app.step();
    }
    // Taps parts of the current screen in turn ("*": the middle of the screen, "back": the back
    // key), settling after each.
    ::testing::AssertionResult reach(const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) {
            if (tap == "*") {
                tapAt(0.5, 0.5);
            } else if (tap == "back") {
                back();
            } else if (auto tapped = tapOn(tap); !tapped) {
                return tapped;
            }
            settle();
        }
        return ::testing::AssertionSuccess();
    }
    void back() {
        app.backKey();
        app.step();
    }
    void settle() { app.run(SETTLE); }
    int width() const { return AppSettings::SCREEN_WIDTH; }
    int height() const { return AppSettings::SCREEN_HEIGHT; }

    HeadlessApp app;

};

}  // namespace quintavo::test
