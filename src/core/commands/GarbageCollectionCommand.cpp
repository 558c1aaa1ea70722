/*
 * Takes the runtime's raw, unowned pointer out of the injected platform services and, unless it is
 * null, sends it one collection request.
 */
#include "core/commands/GarbageCollectionCommand.hpp"

#include "platform/PlatformServices.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/runtime/IAppRuntime.hpp"

namespace quintavo {

GarbageCollectionCommand::GarbageCollectionCommand(platform::Injector& injector)
    : _runtime(injector.get<platform::PlatformServices>()->runtime) {}

void GarbageCollectionCommand::execute() {
    if (_runtime) _runtime->requestGarbageCollection();
}

}  // namespace quintavo
