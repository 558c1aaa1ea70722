/*
 * Posts two events over the shared bus in a fixed order.
 */
#include "core/commands/InitializationCommand.hpp"

#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

InitializationCommand::InitializationCommand(platform::Injector& injector)
    : _bus(injector.get<IAppEventDispatcher>()) {}

void InitializationCommand::execute() {
    // The screen is asked for first, so the request precedes whatever loading messages the
    // initialisation posts later.
    _bus->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW));
    _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::INITIALIZE_GAME));
}

}  // namespace quintavo
