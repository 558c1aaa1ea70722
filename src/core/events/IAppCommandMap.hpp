#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/events/PooledEvent.hpp"
#include "platform/injector/ICommand.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

// Turns event types of the bus into commands: each dispatch of a mapped type makes a new command,
// with the injector's mappings as they are at that moment and the event, runs its execute and drops
// it, all inside the dispatch. A once mapping is removed at its first run. One mapping per type: a
// later mapTo of the type replaces it.
class IAppCommandMap {
public:
    using CommandFactory =
        std::function<std::shared_ptr<platform::ICommand>(platform::Injector&, const PooledEvent&)>;

    virtual ~IAppCommandMap() = default;

    virtual void mapTo(const std::string& type, CommandFactory factory, bool once = false) = 0;

    // Command is made with Injector::instantiate: Command(Injector&, const PooledEvent&),
    // Command(const PooledEvent&), Command(Injector&) or Command(), whichever it has.
    template <class Command>
    void mapTo(const std::string& type, bool once = false) {
        mapTo(
            type,
            [](platform::Injector& injector, const PooledEvent& event) -> std::shared_ptr<platform::ICommand> {
                return injector.instantiate<Command>(event);
            },
            once);
    }
};

}  // namespace quintavo
