#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "core/events/IAppCommandMap.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/IContextConfig.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/injector/MediatorMap.hpp"
#include "platform/injector/ViewProcessorMap.hpp"

namespace quintavo {

// The one configuration of the app's context. Its tables list every mapping in the order it is made;
// a row without a map function is a placeholder whose implementation is not built yet: it keeps its
// place and is skipped.
class AppConfig final : public platform::IContextConfig {
public:
    struct InjectorRow {
        const char* interfaceName;
        const char* implementationName;
        platform::Lifetime lifetime;
        bool madeAtOnce;          // requested right after it is mapped
        bool destroyedOnUnmap;    // one of the preparation services, dropped once the version check passes
        const std::type_info* interfaceType;          // nullptr in a placeholder
        std::function<void(platform::Injector&)> map;   // empty in a placeholder
        std::function<void(platform::Injector&)> make;  // requests the instance
    };
    struct MediatorRow {
        const char* viewName;
        const char* mediatorName;
        const std::type_info* viewType;
        std::function<void(platform::MediatorMap&)> map;
    };
    struct ProcessorRow {
        const char* viewName;
        const std::type_info* viewType;
        std::function<void(platform::ViewProcessorMap&)> map;
    };
    struct CommandRow {
        const char* eventType;
        const char* commandName;
        bool once;
        std::function<void(IAppCommandMap&)> map;
    };

    static const std::vector<InjectorRow>& injectorRows();
    static const std::vector<MediatorRow>& mediatorRows();
    static const std::vector<ProcessorRow>& processorRows();
    static const std::vector<CommandRow>& commandRows();

    // In order: the container's log level and line; the context and the mediator map into AppConsts;
    // the bus, mapped and made at once (into AppConsts); the other services but the command map;
    // the mediator mappings; the view-processor injections; the command map, made at once; the
    // event-to-command mappings.
    void configure(platform::Context& context) override;

private:
    static void mapRow(const InjectorRow& row, platform::Injector& injector);
};

}  // namespace quintavo
