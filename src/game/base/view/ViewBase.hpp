#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/injector/IViewComponent.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class Injector;
}

// The plain view of the GPU tree that a mediator is attached to: a container with its class's
// logger and a touch switch. The engine mediates every ViewBase that enters the GPU tree, and the
// view processor hands it its services through inject before anything of the view runs.
class ViewBase : public platform::DisplayObjectContainer, public platform::IViewComponent {
public:
    ~ViewBase() override;

    // The view processor's injection; subclasses take their services here (and call the base).
    virtual void inject(platform::Injector& injector);

    // The view stops taking touches / takes touches again.
    virtual void disable();
    virtual void enable();

    // Drops the logger and detaches the view from its parent, then disposes its tree.
    void dispose() override;

protected:
    ViewBase();
    // The logger of the short class name, made on first use (the class is only known once built).
    ILogger& logger();

private:
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
