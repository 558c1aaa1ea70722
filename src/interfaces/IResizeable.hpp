/*
 * Declares a contract for objects that take a new width and height.
 */
#pragma once

namespace quintavo {

class IResizeable {
public:
    virtual ~IResizeable() = default;
    virtual void resize(double newWidth, double newHeight) = 0;
};

}  // namespace quintavo
