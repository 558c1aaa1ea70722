#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/cpu/console/ConsoleCPU.hpp"
#include "platform/native/controls/ComboBox.hpp"
#include "platform/native/controls/NativeControl.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo::test {

// The app with its console open on the headless driver, and pointer input aimed at the console's
// controls wherever the layout and the scale put them.
class ConsoleApp {
public:
    explicit ConsoleApp(int width = 480, int height = 800) : _app(options(width, height)) {
        _app.step();  // the renderer's root: the console opens
    }

    HeadlessApp& app() { return _app; }
    ConsoleCPU& console() { return *_app.app().console(); }

    // The centre of a control on the screen.
    static platform::Point centreOf(const platform::NativeControl& control) {
        return control.localToGlobal({control.width() / 2, control.height() / 2});
    }
    // Taps a control and hands the tap over.
    void click(const platform::NativeControl& control) {
        const platform::Point at = centreOf(control);
        _app.tap(static_cast<float>(at.x), static_cast<float>(at.y));
        _app.step();
    }
    void click(const std::string& fixedButton) { click(*console().button(fixedButton)); }
    // Drops the screen list down and picks an entry by pointer.
    void chooseScreen(int index) {
        auto& combo = *console().levelListCombo();
        click(combo);
        platform::Point row;
        ASSERT_TRUE(combo.rowCenter(index, row)) << "the list shows entry " << index;
        const platform::Point at = combo.localToGlobal(row);
        _app.tap(static_cast<float>(at.x), static_cast<float>(at.y));
        _app.step();
    }

private:
    static HeadlessApp::Options options(int width, int height) {
        HeadlessApp::Options options;
        options.width = width;
        options.height = height;
        options.console = true;
        return options;
    }

    HeadlessApp _app;
};

}  // namespace quintavo::test
