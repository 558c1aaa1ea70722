#pragma once

#include <memory>
#include <string>

#include "platform/injector/IViewComponent.hpp"

namespace quintavo::platform {

class ArtNode;
class NativeLayer;

// A view of the native display list: a tree of art nodes drawn above the GPU layer (the preloader
// and the loading screen). The node is drawn through its own matrix at the layer's quality. A view
// that changes its art calls invalidate, so that the layer draws it again at the next render. The
// view base is virtual, so that a view's own interface can be a view component as well.
class NativeView : public virtual IViewComponent {
public:
    explicit NativeView(std::shared_ptr<ArtNode> node = nullptr, std::string name = {})
        : _node(std::move(node)), _name(std::move(name)) {}
    ~NativeView() override = default;
    NativeView(const NativeView&) = delete;
    NativeView& operator=(const NativeView&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // What the view draws; none draws nothing.
    const std::shared_ptr<ArtNode>& node() const { return _node; }
    void setNode(std::shared_ptr<ArtNode> node);
    // The layer that shows the view now, if any.
    NativeLayer* layer() const { return _layer; }

    // Asks the layer to draw the view again.
    void invalidate();
    // The same when only texts of its text fields (their text or format) changed.
    void invalidateTexts();

private:
    friend class NativeLayer;

    std::shared_ptr<ArtNode> _node;
    std::string _name;
    NativeLayer* _layer = nullptr;
};

}  // namespace quintavo::platform
