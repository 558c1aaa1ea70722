#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/events/ListenerId.hpp"
#include "platform/injector/IContextView.hpp"
#include "platform/injector/IViewComponent.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo::platform {

// The view processor: views of the mapped types (a view matches when it is one) get their
// dependencies through inject(Injector&) when they are processed. Views entering the list under the
// context view are processed on their own; a mediator processes its view when it takes it.
class ViewProcessorMap {
public:
    ViewProcessorMap(Injector& injector, std::shared_ptr<IContextView> contextView);
    ViewProcessorMap(const ViewProcessorMap&) = delete;
    ViewProcessorMap& operator=(const ViewProcessorMap&) = delete;
    ~ViewProcessorMap();

    template <class V>
        requires std::derived_from<V, IViewComponent> && InjectableAfterConstruction<V>
    void mapInjection() {
        if (hasMapping(typeid(V))) return;
        _mappings.push_back(Mapping{typeid(V), [](Injector& injector, IViewComponent& view) {
                                        if (auto* typed = dynamic_cast<V*>(&view)) typed->inject(injector);
                                    }});
    }
    std::vector<std::type_index> mappedTypes() const;

    void process(IViewComponent& view);

    // Stops listening to the context view.
    void destroy();

private:
    struct Mapping {
        std::type_index viewType;
        std::function<void(Injector&, IViewComponent&)> injectInto;
    };

    bool hasMapping(std::type_index viewType) const;

    Injector& _injector;
    std::shared_ptr<IContextView> _contextView;
    ListenerId _contextListener = 0;
    std::vector<Mapping> _mappings;
};

}  // namespace quintavo::platform
