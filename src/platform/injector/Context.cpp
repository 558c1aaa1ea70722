/*
 * Wires the injector and the two view maps together, runs the configurations once and takes
 * everything down in a fixed order.
 */
#include "platform/injector/Context.hpp"

#include <exception>
#include <string>

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

std::shared_ptr<Context> Context::create(std::shared_ptr<IContextView> contextView) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Context>(new Context(std::move(contextView)));
}

Context::Context(std::shared_ptr<IContextView> contextView)
    : _viewProcessorMap(std::make_shared<ViewProcessorMap>(_injector, contextView)),
      _mediatorMap(std::make_shared<MediatorMap>(_injector, std::move(contextView))) {
    _injector.mapValue<ViewProcessorMap>(_viewProcessorMap);
    _injector.mapValue<MediatorMap>(_mediatorMap);
}

Context::~Context() {
    try {
        destroy();
    } catch (const std::exception& error) {
        // A destructor cannot throw; the rest is released all the same.
        Trace::write(std::string("Context: a destroy failed while tearing down: ") + error.what());
    }
}

Context& Context::configure(std::shared_ptr<IContextConfig> config) {
    if (config) _configs.push_back(std::move(config));
    return *this;
}

void Context::initialize() {
    if (_initialized || _destroyed) return;
    // Set before the loop, so a configuration that calls initialize() again does not start a
    // second run.
    _initialized = true;
    for (const auto& config : _configs) config->configure(*this);
}

void Context::destroy() {
    if (_destroyed) return;
    // Set first, so a nested or later call, the destructor's included, returns at once. The maps
    // go before the injector, while its mappings still exist.
    _destroyed = true;
    _mediatorMap->destroy();
    _viewProcessorMap->destroy();
    _configs.clear();
    _injector.destroy();
}

}  // namespace quintavo::platform
