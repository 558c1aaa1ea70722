#pragma once

#include <memory>

#include "core/events/IAppEventDispatcher.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/MediatorMap.hpp"

namespace quintavo {

// References for code that is not injected, set during start-up and kept for the run. They do not
// own: the native root owns the context, and the context the rest.
// Placeholder: the native root (`nativeRoot`) and the GPU root (`engine`) references are added with
// those two classes.
class AppConsts final {
public:
    AppConsts();  // refuses: static references only

    static inline std::weak_ptr<platform::Context> context;
    static inline std::weak_ptr<platform::MediatorMap> mediatorMap;
    static inline std::weak_ptr<IAppEventDispatcher> appEventDispatcher;
};

}  // namespace quintavo
