/*
 * Builds a track and a thumb from the skin's textures and places the thumb for a given scroll
 * position. The fields hold screen lengths, while the parts are scaled and take their heights in
 * texture pixels, so setPartHeight converts on the way. update works out the thumb from its
 * arguments alone, so it can be called at any time.
 */
#include "platform/ui/ScrollBar.hpp"

#include <algorithm>

namespace quintavo::platform {

namespace {

// Width of the bar and shortest thumb, in texture pixels, when the skin has no thumb texture.
constexpr float DEFAULT_WIDTH = 9;
constexpr float DEFAULT_MIN_THUMB = 30;

}  // namespace

ScrollBar::ScrollBar(const ScrollListSkin& skin, float trackHeight)
    : _scale(skin.scale > 0 ? skin.scale : 1), _trackHeight(std::max(0.0f, trackHeight)) {
    setTouchable(false);
    const std::shared_ptr<Texture>& thumbTexture = skin.scrollBarThumb;
    _barWidth = (thumbTexture ? thumbTexture->width() : DEFAULT_WIDTH) * _scale;
    // Capped at the track, so a very short bar does not get a thumb longer than itself: at scale
    // 0.5 the default 30 gives 15, but a track of 10 gives 10.
    _minThumbHeight = std::min(_trackHeight, (thumbTexture ? thumbTexture->height() : DEFAULT_MIN_THUMB) * _scale);
    _track = makePart(skin.scrollBarTrack, _trackHeight);
    if (_track) addChild(_track);
    _thumb = makePart(thumbTexture, _minThumbHeight);
    if (_thumb) addChild(_thumb);
    _thumbHeight = _minThumbHeight;
}

std::shared_ptr<Scale9Image> ScrollBar::makePart(const std::shared_ptr<Texture>& texture, float height) const {
    if (!texture) return nullptr;
    // Only the middle third of the texture's height stretches; the rounded ends keep their size.
    const float third = texture->height() / 3;
    auto part = Scale9Image::create(texture, {0, third, texture->width(), third});
    part->setScale(_scale);
    setPartHeight(*part, height);
    return part;
}

void ScrollBar::setPartHeight(Scale9Image& part, float height) const { part.setHeight(height / _scale); }

void ScrollBar::update(double position, double viewLength, double contentLength) {
    // Content that fits fills the track with the thumb; returning here also keeps the divisions
    // below away from a zero length or range.
    if (contentLength <= viewLength || viewLength <= 0) {
        _thumbHeight = _trackHeight;
        _thumbY = 0;
        if (_thumb) {
            _thumb->setY(0);
            setPartHeight(*_thumb, _thumbHeight);
        }
        return;
    }
    const auto share = static_cast<float>(viewLength / contentLength);
    // Track 300, view 300 and content 1200 give a share of 0.25 and a thumb of 75; position 450 of
    // a range of 900 then puts it at 225 * 0.5 = 112.5.
    const float height = std::max(_minThumbHeight, _trackHeight * share);
    if (height != _thumbHeight) {
        _thumbHeight = height;
        if (_thumb) setPartHeight(*_thumb, height);
    }
    const double range = contentLength - viewLength;
    const auto progress = static_cast<float>(std::clamp(position / range, 0.0, 1.0));
    _thumbY = (_trackHeight - _thumbHeight) * progress;
    if (_thumb) _thumb->setY(_thumbY);
}

}  // namespace quintavo::platform
