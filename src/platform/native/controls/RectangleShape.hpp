#pragma once

#include <cstdint>

#include "platform/native/controls/NativeControl.hpp"

namespace quintavo::platform {

// A filled rectangle from (0, 0) to its size, in one colour at an opacity, without outline. It
// takes the pointer, so that nothing under it does.
class RectangleShape final : public NativeControl {
public:
    RectangleShape(uint32_t color, double alpha) : _color(color), _alpha(alpha) {}

    uint32_t color() const { return _color; }
    double alpha() const { return _alpha; }

protected:
    void drawSelf(cairo_t* cr, NativeText& text) override;
    bool hitsSelf(Point local) const override { return insideBox(local); }

private:
    uint32_t _color;
    double _alpha;
};

}  // namespace quintavo::platform
