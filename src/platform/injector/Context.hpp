#pragma once

#include <memory>
#include <vector>

#include "platform/injector/ContextLogger.hpp"
#include "platform/injector/IContextConfig.hpp"
#include "platform/injector/IContextView.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/injector/MediatorMap.hpp"
#include "platform/injector/ViewProcessorMap.hpp"

namespace quintavo::platform {

// The dependency-injection context: the injector, the view-to-mediator map and the view processor
// over one context view (which may be absent), the container's log, and the configurations that make
// the mappings. The two maps are also mapped in the injector, so factories can take them with get<>().
class Context final : public std::enable_shared_from_this<Context> {
public:
    static std::shared_ptr<Context> create(std::shared_ptr<IContextView> contextView = nullptr);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    // Configurations run in the order given, when the context initialises.
    Context& configure(std::shared_ptr<IContextConfig> config);
    // Runs the configurations once; the context is ready when it returns.
    void initialize();
    bool isInitialized() const { return _initialized; }

    Injector& injector() { return _injector; }
    const std::shared_ptr<MediatorMap>& mediatorMap() const { return _mediatorMap; }
    const std::shared_ptr<ViewProcessorMap>& viewProcessorMap() const { return _viewProcessorMap; }
    ContextLogger& logger() { return _logger; }

    // Destroys the mediators, stops listening to the context view and drops every mapping, running
    // the marked destroys of the instances the injector made.
    void destroy();

private:
    explicit Context(std::shared_ptr<IContextView> contextView);

    Injector _injector;
    ContextLogger _logger;
    std::shared_ptr<ViewProcessorMap> _viewProcessorMap;  // made first: a view is processed before mediation
    std::shared_ptr<MediatorMap> _mediatorMap;
    std::vector<std::shared_ptr<IContextConfig>> _configs;
    bool _initialized = false;
    bool _destroyed = false;
};

}  // namespace quintavo::platform
