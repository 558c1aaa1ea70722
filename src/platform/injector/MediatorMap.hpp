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
#include "platform/injector/Mediator.hpp"

namespace quintavo::platform {

// The view-to-mediator map. A mapping names a view type (a class or an interface: a view matches when
// it is one) and how its mediator is made. Mediating a view makes one mediator per matching mapping,
// initialised at once; unmediating it destroys them. Views that enter or leave the list under the
// context view are mediated and unmediated on their own; others (the GPU tree's) are handed to
// mediate and unmediate by their owner.
class MediatorMap {
public:
    template <class V>
    using MediatorFactory = std::function<std::shared_ptr<Mediator>(Injector&, const std::shared_ptr<V>&)>;

    MediatorMap(Injector& injector, std::shared_ptr<IContextView> contextView);
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;
    ~MediatorMap();

    // A mapping of V again replaces the earlier one.
    template <class V>
        requires std::derived_from<V, IViewComponent>
    void mapView(MediatorFactory<V> factory) {
        addMapping(typeid(V), [factory = std::move(factory)](Injector& injector,
                                                             const std::shared_ptr<IViewComponent>& view) {
            const auto typed = std::dynamic_pointer_cast<V>(view);
            return typed ? factory(injector, typed) : std::shared_ptr<Mediator>();
        });
    }
    // M is made as M(Injector&, std::shared_ptr<V>).
    template <class V, class M>
        requires std::derived_from<M, Mediator> && std::constructible_from<M, Injector&, std::shared_ptr<V>>
    void mapView() {
        mapView<V>([](Injector& injector, const std::shared_ptr<V>& view) -> std::shared_ptr<Mediator> {
            return std::make_shared<M>(injector, view);
        });
    }
    // Views already mediated keep their mediators until they are unmediated.
    template <class V>
    bool unmapView() {
        return removeMapping(typeid(V));
    }
    template <class V>
    bool hasMapping() const {
        return findMapping(typeid(V)) != _mappings.end();
    }
    std::vector<std::type_index> mappedTypes() const;

    // A view already mediated by a mapping gets no second mediator from it.
    void mediate(const std::shared_ptr<IViewComponent>& view);
    void unmediate(const IViewComponent& view);
    bool hasMediator(const IViewComponent& view) const;
    std::vector<std::shared_ptr<Mediator>> mediatorsOf(const IViewComponent& view) const;

    // Stops listening to the context view and destroys every mediator.
    void destroy();

private:
    using Make = std::function<std::shared_ptr<Mediator>(Injector&, const std::shared_ptr<IViewComponent>&)>;
    struct Mapping {
        std::type_index viewType;
        Make make;
    };
    struct Record {
        std::shared_ptr<IViewComponent> view;
        std::type_index viewType;
        std::shared_ptr<Mediator> mediator;
    };

    void addMapping(std::type_index viewType, Make make);
    bool removeMapping(std::type_index viewType);
    std::vector<Mapping>::const_iterator findMapping(std::type_index viewType) const;
    bool isMediatedBy(const IViewComponent& view, std::type_index viewType) const;

    Injector& _injector;
    std::shared_ptr<IContextView> _contextView;
    ListenerId _contextListener = 0;
    std::vector<Mapping> _mappings;
    std::vector<Record> _records;
};

}  // namespace quintavo::platform
