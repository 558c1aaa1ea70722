#pragma once

#include <memory>

#include "core/events/IAppEventDispatcher.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/MediatorMap.hpp"

namespace quintavo {

class IEngine;
class Quintavo;

// References for code that is not injected, set during start-up and kept for the run. They do not
// own: the native root owns the context and the renderer, the context the rest.
class AppConsts final {
public:
    AppConsts();  // refuses: static references only

    static inline std::weak_ptr<platform::Context> context;
    static inline std::weak_ptr<platform::MediatorMap> mediatorMap;
    static inline std::weak_ptr<IAppEventDispatcher> appEventDispatcher;
    // The native root, set when the renderer has made its root, before the GPU root starts.
    static inline std::weak_ptr<Quintavo> nativeRoot;
    // The GPU root, set just before nativeRoot.
    static inline std::weak_ptr<IEngine> engine;
};

}  // namespace quintavo
