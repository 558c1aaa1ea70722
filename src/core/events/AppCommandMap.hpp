#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventTypeMap.hpp"
#include "core/events/IAppCommandMap.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

// Hears the bus as a listener of each mapped type, added when the type is first mapped.
class AppCommandMap final : public IAppCommandMap {
public:
    // The injector makes the commands; it outlives the map, which it owns.
    AppCommandMap(std::shared_ptr<IAppEventDispatcher> bus, platform::Injector& injector);
    AppCommandMap(const AppCommandMap&) = delete;
    AppCommandMap& operator=(const AppCommandMap&) = delete;
    ~AppCommandMap() override;

    using IAppCommandMap::mapTo;
    void mapTo(const std::string& type, CommandFactory factory, bool once = false) override;

    // The mapped types in the order of their first mapping.
    std::vector<std::string> mappedTypes() const;

private:
    struct Mapping {
        std::shared_ptr<const CommandFactory> factory;  // shared, so a run does not copy the function
        bool once;
        platform::ListenerId listener;
        uint64_t order;
    };

    void run(const PooledEvent& event);

    std::shared_ptr<IAppEventDispatcher> _bus;
    platform::Injector& _injector;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // ties the bus listeners to this map
    EventTypeMap<Mapping> _mappings;
    uint64_t _lastOrder = 0;
};

}  // namespace quintavo
