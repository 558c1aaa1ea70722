#pragma once

#include <memory>

#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class Image;
class ITweenTarget;
}  // namespace platform

// The image of a marble as the play uses it. The marble's own image is a display-tree image that
// belongs to no container: the wave draws it through its batch.
class IMissileImage {
public:
    virtual ~IMissileImage() = default;

    // Where the image stands, in screen pixels; for a marble in play, where its latest update put it.
    virtual platform::Point position() const = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    // The display object itself, to draw, to follow or to place; nullptr for an image that only
    // stands in for one.
    virtual std::shared_ptr<platform::Image> displayObject() = 0;
    // What tweens animate the image through: "x", "y", "scaleX", "scaleY", "alpha" and "rotation";
    // nullptr as above.
    virtual std::shared_ptr<platform::ITweenTarget> tweenTarget() = 0;
};

}  // namespace quintavo
