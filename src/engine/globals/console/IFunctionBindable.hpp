#pragma once

#include <optional>
#include <string>

#include "utils/callback/Callback.hpp"

namespace quintavo {

// Functions bound under an id, each called with its argument list when its binding is used.
class IFunctionBindable {
public:
    virtual ~IFunctionBindable() = default;
    virtual void addBinding(const std::string& bindingID, CallbackFunction bindingFunction,
                            std::optional<CallbackParams> bindingParam = std::nullopt, bool overwriteSame = true) = 0;
    virtual void removeBinding(const std::string& bindingID) = 0;
    virtual void removeAllBindings() = 0;
};

}  // namespace quintavo
