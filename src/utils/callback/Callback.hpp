#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

using CallbackParams = std::vector<std::any>;
using CallbackFunction = std::function<void(const CallbackParams&)>;

// A stored function with its argument list. apply keeps both; cleanupAndApply empties the
// callback before the call, so the function may re-arm it while it runs.
class Callback final : public IDestroyable {
public:
    explicit Callback(CallbackFunction func = nullptr, std::optional<CallbackParams> params = std::nullopt);

    void setProps(CallbackFunction func = nullptr, std::optional<CallbackParams> params = std::nullopt);
    void apply() const;
    void cleanupAndApply();
    void destroy() override;

    const CallbackFunction& func() const { return _func; }
    const std::optional<CallbackParams>& params() const { return _params; }

private:
    static void call(const CallbackFunction& func, const std::optional<CallbackParams>& params);

    CallbackFunction _func;
    std::optional<CallbackParams> _params;
};

}  // namespace quintavo
