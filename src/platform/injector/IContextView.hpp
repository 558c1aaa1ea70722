#pragma once

#include <functional>
#include <memory>

#include "platform/events/ListenerId.hpp"
#include "platform/injector/IViewComponent.hpp"

namespace quintavo::platform {

// The root of a display list whose views the container mediates and processes on their own: it
// tells when a view enters the list anywhere below it and when it leaves.
class IContextView {
public:
    using ViewListener = std::function<void(const std::shared_ptr<IViewComponent>& view)>;

    virtual ~IContextView() = default;
    virtual ListenerId addViewListener(ViewListener onAdded, ViewListener onRemoved) = 0;
    virtual void removeViewListener(ListenerId id) = 0;
};

}  // namespace quintavo::platform
