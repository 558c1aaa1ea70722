/*
 * Stores a function with optional arguments and runs it on locals, so that the stored pair may
 * change during the call.
 */
#include "utils/callback/Callback.hpp"

namespace quintavo {

Callback::Callback(CallbackFunction func, std::optional<CallbackParams> params) {
    setProps(std::move(func), std::move(params));
}

void Callback::setProps(CallbackFunction func, std::optional<CallbackParams> params) {
    _func = std::move(func);
    _params = std::move(params);
}

void Callback::call(const CallbackFunction& func, const std::optional<CallbackParams>& params) {
    // An empty function is skipped, because invoking an empty std::function throws.
    if (!func) return;
    // Absent parameters reach the function as an empty list.
    static const CallbackParams none;
    func(params ? *params : none);
}

void Callback::apply() const {
    // A copy, so the function may re-arm or destroy this callback while it runs.
    CallbackFunction func = _func;
    std::optional<CallbackParams> params = _params;
    call(func, params);
}

void Callback::cleanupAndApply() {
    CallbackFunction func = std::move(_func);
    std::optional<CallbackParams> params = std::move(_params);
    // A moved-from optional still holds a value and a moved-from function is unspecified, so both
    // are emptied explicitly.
    _func = nullptr;
    _params.reset();
    call(func, params);
}

void Callback::destroy() {
    _func = nullptr;
    _params.reset();
}

}  // namespace quintavo
