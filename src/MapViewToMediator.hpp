#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/injector/MediatorMap.hpp"

namespace quintavo {

class IAppAssetManager;
class MenuViewBase;

// One screen of the screen manager's table: its id, its view type (made from the id and the menus
// module's asset manager) and its mediator type, mapped to the view type while the screen is shown.
//   MapViewToMediator::of<MainMenuView, MainMenuViewMediator>(MenuTypes::MAIN)
// View: View(std::string id, std::shared_ptr<IAppAssetManager>), deriving from MenuViewBase.
// Mediator: Mediator(platform::Injector&, std::shared_ptr<View>), deriving from MenuViewMediatorBase.
struct MapViewToMediator {
    using MakeView =
        std::function<std::shared_ptr<MenuViewBase>(const std::string& id, std::shared_ptr<IAppAssetManager> assets)>;

    std::string name;
    std::type_index viewClass;
    std::type_index mediatorClass;
    MakeView makeView;
    std::function<void(platform::MediatorMap&)> mapMediator;
    std::function<void(platform::MediatorMap&)> unmapMediator;

    template <class View, class Mediator>
    static MapViewToMediator of(std::string name) {
        return MapViewToMediator{
            std::move(name),
            typeid(View),
            typeid(Mediator),
            [](const std::string& id, std::shared_ptr<IAppAssetManager> assets) -> std::shared_ptr<MenuViewBase> {
                return std::make_shared<View>(id, std::move(assets));
            },
            [](platform::MediatorMap& map) { map.mapView<View, Mediator>(); },
            [](platform::MediatorMap& map) { map.unmapView<View>(); }};
    }
};

}  // namespace quintavo
