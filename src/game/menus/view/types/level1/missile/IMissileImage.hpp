#pragma once

#include "platform/geom/Point.hpp"

namespace quintavo {

// Placeholder for the marble's image until the display tree lands: the few things the rules read
// and write of it. The marble object's image (a display-tree image) takes its place then.
class IMissileImage {
public:
    virtual ~IMissileImage() = default;

    // Where the image was drawn at the marble's latest update, in screen pixels.
    virtual platform::Point position() const = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
};

}  // namespace quintavo
