/*
 * Runs commands in answer to bus events. mapTo stores a factory for each type and puts one
 * listener on the bus; that listener calls run, which looks the mapping up, builds the command and
 * executes it before the dispatch goes on. Because the lookup is made at dispatch time, a factory
 * replaced by a later mapTo takes effect without touching the bus.
 */
#include "core/events/AppCommandMap.hpp"

#include <algorithm>
#include <utility>

namespace quintavo {

AppCommandMap::AppCommandMap(std::shared_ptr<IAppEventDispatcher> bus, platform::Injector& injector)
    : _bus(std::move(bus)), _injector(injector) {}

AppCommandMap::~AppCommandMap() {
    for (const auto& [type, mapping] : _mappings) _bus->removeEventListener(type, mapping.listener);
}

void AppCommandMap::mapTo(const std::string& type, CommandFactory factory, bool once) {
    if (!factory) return;
    const auto found = _mappings.find(type);
    if (found != _mappings.end()) {
        // The listener and order number stay, so a remapped type keeps its place on the bus and in
        // mappedTypes.
        found->second.factory = std::make_shared<const CommandFactory>(std::move(factory));
        found->second.once = once;
        return;
    }
    const auto listener = _bus->addEventListener(
        type, [this](const PooledEvent& event) { run(event); }, _alive);
    _mappings.emplace(type, Mapping{std::make_shared<const CommandFactory>(std::move(factory)), once, listener,
                                    ++_lastOrder});
}

void AppCommandMap::run(const PooledEvent& event) {
    const auto found = _mappings.find(event.type());
    // A nested dispatch may have used up a once mapping while the outer one still holds its
    // listener.
    if (found == _mappings.end()) return;
    // Taken out of the table first: the command may map types, and a once mapping must be gone
    // before the command runs, so a nested dispatch of its own type makes no second command.
    const auto factory = found->second.factory;
    if (found->second.once) {
        _bus->removeEventListener(found->first, found->second.listener);
        _mappings.erase(found);
    }
    const auto command = (*factory)(_injector, event);
    if (!command) {
        throw platform::InjectorError("AppCommandMap: the factory for " + event.type() + " made no command");
    }
    command->execute();
}

std::vector<std::string> AppCommandMap::mappedTypes() const {
    std::vector<std::pair<uint64_t, std::string>> ordered;
    // The order number comes first in the pair, so sorting restores the mapping order that the
    // hash table does not keep.
    for (const auto& [type, mapping] : _mappings) ordered.emplace_back(mapping.order, type);
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> types;
    for (auto& entry : ordered) types.push_back(std::move(entry.second));
    return types;
}

}  // namespace quintavo
