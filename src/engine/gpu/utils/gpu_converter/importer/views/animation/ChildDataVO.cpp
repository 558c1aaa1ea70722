/*
 * Keeps one frame record's values, narrowed to float once at construction, and writes them to the
 * view it shares whenever its frame is shown.
 */
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ChildDataVO.hpp"

namespace quintavo {

ChildDataVO::ChildDataVO(const ConfigChildVO::FrameChildVO& record,
                         std::shared_ptr<platform::DisplayObject> view)
    : _view(std::move(view)),
      _x(static_cast<float>(record.x)),
      _y(static_cast<float>(record.y)),
      _scaleX(static_cast<float>(record.scaleX)),
      _scaleY(static_cast<float>(record.scaleY)),
      _rotation(static_cast<float>(record.rotation)),
      _alpha(static_cast<float>(record.alpha)),
      _visible(record.visible) {}

// Every property is written, so nothing set by the previous frame remains in these seven. The view
// is dereferenced unchecked and must not be null; FrameDataVO passes only views it has found.
void ChildDataVO::setPropsOnView() const {
    _view->setX(_x);
    _view->setY(_y);
    _view->setScaleX(_scaleX);
    _view->setScaleY(_scaleY);
    _view->setRotation(_rotation);
    _view->setAlpha(_alpha);
    _view->setVisible(_visible);
}

}  // namespace quintavo
