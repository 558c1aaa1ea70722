#pragma once

namespace quintavo::platform {

// Anything a mediator can be attached to or the view processor can inject into: the views of the
// native display list and of the GPU display tree derive from it. Views are held by std::shared_ptr.
class IViewComponent {
public:
    virtual ~IViewComponent() = default;
};

}  // namespace quintavo::platform
