#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/ui/ScrollListSkin.hpp"

namespace quintavo::platform {

// A vertical scroll bar that only shows where a content stands: a track the height of the view
// and a thumb whose length is the view's share of the content. It takes no touches.
class ScrollBar final : public DisplayObjectContainer {
public:
    static std::shared_ptr<ScrollBar> create(const ScrollListSkin& skin, float trackHeight) {
        return std::shared_ptr<ScrollBar>(new ScrollBar(skin, trackHeight));
    }

    float barWidth() const { return _barWidth; }
    float thumbY() const { return _thumbY; }
    float thumbHeight() const { return _thumbHeight; }

    // The view shows `viewLength` of a content `contentLength` long, scrolled by `position`
    // (0 to contentLength - viewLength; values outside are held at the ends).
    void update(double position, double viewLength, double contentLength);

private:
    ScrollBar(const ScrollListSkin& skin, float trackHeight);
    // A part drawn at the skin's scale, so its rounded ends keep their look at any size.
    std::shared_ptr<Scale9Image> makePart(const std::shared_ptr<Texture>& texture, float height) const;
    void setPartHeight(Scale9Image& part, float height) const;

    float _scale;
    float _trackHeight;
    float _barWidth;
    float _minThumbHeight;
    float _thumbHeight = 0;
    float _thumbY = 0;
    std::shared_ptr<Scale9Image> _track;
    std::shared_ptr<Scale9Image> _thumb;
};

}  // namespace quintavo::platform
