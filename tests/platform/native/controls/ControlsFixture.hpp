/*
 * Gives control tests a layer holding one view and feeds pointer and wheel events in at the layer,
 * so they are routed through the layer and the view before a control sees them. Derived fixtures
 * create controls with add in their member initialisers, which works because the layer and the
 * view belong to this base and are built and joined first. Coordinates are the layer's own, and
 * tapOn converts from a control's space.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/PointerEvent.hpp"
#include "platform/input/WheelEvent.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/NativeControl.hpp"

namespace quintavo::platform::test {

// A 400 x 300 native layer with one control view, and the pointer as the layer gets it.
class ControlsFixture : public ::testing::Test {
protected:
    ControlsFixture() { layer->addChild(view); }

    template <class Control>
    std::shared_ptr<Control> add(double x, double y, double width, double height) {
        // Controls join the root as they are made, so the order in which a derived fixture
        // declares them is also their order as children.
        auto control = std::make_shared<Control>();
        control->setPosition(x, y);
        control->setSize(width, height);
        view->root()->addChild(control);
        return control;
    }

    bool pointer(PointerPhase phase, double x, double y) {
        return layer->handlePointer(PointerEvent{phase, static_cast<float>(x), static_cast<float>(y)});
    }
    bool press(double x, double y) { return pointer(PointerPhase::Began, x, y); }
    bool drag(double x, double y) { return pointer(PointerPhase::Moved, x, y); }
    bool release(double x, double y) { return pointer(PointerPhase::Ended, x, y); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // At a point of a control's own space.
    void tapOn(const NativeControl& control, Point local) {
        const Point at = control.localToGlobal(local);
        tap(at.x, at.y);
    }
    bool wheel(double x, double y, double lines) {
        return layer->handleWheel(WheelEvent{static_cast<float>(x), static_cast<float>(y), static_cast<float>(lines)});
    }

    std::shared_ptr<NativeLayer> layer = std::make_shared<NativeLayer>(400, 300);
    std::shared_ptr<ControlView> view = std::make_shared<ControlView>();
};

}  // namespace quintavo::platform::test
