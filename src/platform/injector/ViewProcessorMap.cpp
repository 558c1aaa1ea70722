/*
 * Injects dependencies into views by offering each one to every mapping, whose stored function
 * casts the view and does nothing when the type does not match. Views come from the context view's
 * listener or from direct calls to process. No record of processed views is kept, so processing a
 * view twice injects it twice.
 */
#include "platform/injector/ViewProcessorMap.hpp"

#include <algorithm>

namespace quintavo::platform {

ViewProcessorMap::ViewProcessorMap(Injector& injector, std::shared_ptr<IContextView> contextView)
    : _injector(injector), _contextView(std::move(contextView)) {
    if (_contextView) {
        _contextListener = _contextView->addViewListener(
            [this](const std::shared_ptr<IViewComponent>& view) {
                if (view) process(*view);
            },
            [](const std::shared_ptr<IViewComponent>&) {});
    }
}

ViewProcessorMap::~ViewProcessorMap() { destroy(); }

std::vector<std::type_index> ViewProcessorMap::mappedTypes() const {
    std::vector<std::type_index> types;
    for (const auto& mapping : _mappings) types.push_back(mapping.viewType);
    return types;
}

bool ViewProcessorMap::hasMapping(std::type_index viewType) const {
    return std::any_of(_mappings.begin(), _mappings.end(),
                       [&](const Mapping& mapping) { return mapping.viewType == viewType; });
}

void ViewProcessorMap::process(IViewComponent& view) {
    for (const auto& mapping : _mappings) mapping.injectInto(_injector, view);
}

// Dropping the context view makes a second call a no-op, which lets the destructor call this after
// an explicit destroy. The mappings stay, so process still works on views handed in directly.
void ViewProcessorMap::destroy() {
    if (!_contextView) return;
    _contextView->removeViewListener(_contextListener);
    _contextView.reset();
}

}  // namespace quintavo::platform
