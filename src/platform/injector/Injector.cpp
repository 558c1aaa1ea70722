/*
 * Keeps one mapping per type and resolves requests by running its factory, which may call back
 * into the injector for its own dependencies. Because factories and destroy() calls can re-enter,
 * the code takes a mapping out of the table before destroying its instance and looks the table up
 * again after a factory returns. One counter numbers both mappings and kept instances, which gives
 * the listing its order and the teardown its reverse order.
 */
#include "platform/injector/Injector.hpp"

#include <algorithm>
#include <exception>

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

Injector::~Injector() {
    try {
        destroy();
    } catch (const std::exception& error) {
        // A destructor cannot throw; the remaining instances are still released.
        Trace::write(std::string("Injector: a destroy failed while tearing down: ") + error.what());
    }
}

void Injector::install(std::type_index type, std::shared_ptr<Mapping> mapping) {
    // Needed before the emplace, which would leave an existing entry in place. If the old
    // instance's destroy() throws, the new mapping is not installed.
    unmapType(type);  // a new mapping replaces the old one as if it had been dropped
    mapping->mapOrder = ++_lastOrder;
    _mappings.emplace(type, std::move(mapping));
}

std::shared_ptr<void> Injector::provide(std::type_index type) {
    const auto found = _mappings.find(type);
    if (found == _mappings.end()) {
        throw InjectorError("Injector: no mapping for " + InjectorError::typeName(type));
    }
    // Held here so that a factory that drops or replaces the mapping cannot pull it from under us.
    const std::shared_ptr<Mapping> mapping = found->second;
    if (mapping->lifetime == Lifetime::Single && mapping->instance) return mapping->instance;
    // Still set when the factory's own requests lead back here: A takes B, B takes A, and the
    // second request for A throws instead of recursing without end. Per-injection mappings are
    // covered too.
    if (mapping->constructing) {
        throw InjectorError("Injector: dependency cycle through " + InjectorError::typeName(type));
    }
    mapping->constructing = true;
    std::shared_ptr<void> instance;
    try {
        instance = mapping->factory(*this);
    } catch (...) {
        // Cleared on failure, so a later request can try again rather than report a false cycle.
        mapping->constructing = false;
        throw;
    }
    mapping->constructing = false;
    if (!instance) throw InjectorError("Injector: the factory of " + InjectorError::typeName(type) + " gave none");
    if (mapping->lifetime == Lifetime::Single) {
        const auto current = _mappings.find(type);
        // The factory may have dropped or replaced this very mapping; its instance is then
        // returned to the caller but not kept.
        if (current != _mappings.end() && current->second == mapping) {
            mapping->instance = instance;
            mapping->madeOrder = ++_lastOrder;
        }
    }
    return instance;
}

bool Injector::unmapType(std::type_index type) {
    const auto found = _mappings.find(type);
    if (found == _mappings.end()) return false;
    const std::shared_ptr<Mapping> mapping = std::move(found->second);
    // Erased before the destroy runs, so a destroy() that asks the injector for this type finds no
    // mapping.
    _mappings.erase(found);
    runMarkedDestroy(*mapping);
    return true;
}

void Injector::runMarkedDestroy(Mapping& mapping) {
    if (mapping.instance && mapping.destroyInstance) mapping.destroyInstance(mapping.instance.get());
}

std::vector<Injector::MappingInfo> Injector::mappings() const {
    // The hash map has no useful order, so each entry is paired with its mapOrder for sorting.
    std::vector<std::pair<uint64_t, MappingInfo>> ordered;
    ordered.reserve(_mappings.size());
    for (const auto& [type, mapping] : _mappings) {
        ordered.push_back({mapping->mapOrder, MappingInfo{type, mapping->lifetime, mapping->instance != nullptr}});
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MappingInfo> result;
    result.reserve(ordered.size());
    for (auto& entry : ordered) result.push_back(entry.second);
    return result;
}

void Injector::destroy() {
    // The table is emptied first, so lookups made during the destroys find nothing. `dropped`
    // keeps the instances alive until all the destroys have run.
    auto dropped = std::move(_mappings);
    _mappings.clear();
    std::vector<std::shared_ptr<Mapping>> made;
    for (auto& [type, mapping] : dropped) {
        if (mapping->instance && mapping->destroyInstance) made.push_back(mapping);
    }
    // A dependency requested inside a factory is finished first and gets the lower number: if A's
    // factory takes B, B may be 3 and A 4, so A is destroyed while B is still usable.
    std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->madeOrder > b->madeOrder; });
    // One failing destroy does not spare the others; the first error is raised afterwards.
    std::exception_ptr firstError;
    for (const auto& mapping : made) {
        try {
            runMarkedDestroy(*mapping);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace quintavo::platform
