#pragma once

#include <memory>
#include <string>

#include "errors/KelvornError.hpp"
#include "game/menus/view/base/MenuViewMediatorBase.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

// A screen mediator that answers one pooled view event type (a NamedViewEvent) of its view:
// initialize listens to it and then initialises the view; destroy stops listening and forgets the
// view before the base's destroy cancels any pending navigation.
template <class View, class ViewEvent>
class ViewEventMediator : public MenuViewMediatorBase {
public:
    ViewEventMediator(platform::Injector& injector, std::shared_ptr<View> view, const char* eventType)
        : MenuViewMediatorBase(injector, view), view(std::move(view)), _eventType(eventType) {}

    void initialize() override {
        _listener = view->addEventListener(_eventType, [this](platform::Event& event) {
            onViewEvent(static_cast<ViewEvent&>(event));
        });
        view->initialize();
    }

    void destroy() override {
        if (view) view->removeEventListener(_listener);
        view.reset();
        MenuViewMediatorBase::destroy();
    }

protected:
    virtual void onViewEvent(const ViewEvent& event) = 0;

    // "Default!!!" with "<className>, onViewEvent() evType '<type>, evName '<name>' unmanaged!!!".
    static KelvornError unmanagedName(const char* className, const ViewEvent& event) {
        return KelvornError(KelvornError::DEFAULT, std::string(className) + ", onViewEvent() evType '" +
                                                       std::string(event.type()) + ", evName '" + event.name() +
                                                       "' unmanaged!!!");
    }

    std::shared_ptr<View> view;

private:
    std::string _eventType;
    platform::ListenerId _listener = 0;
};

}  // namespace quintavo
