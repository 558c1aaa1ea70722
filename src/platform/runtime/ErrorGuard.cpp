/*
 * Turns a caught exception into text and passes both to the handler, with the trace output as the
 * fallback. ErrorGuard::run calls report() from inside its own catch block and both are noexcept,
 * so a failure while reporting has to end here or it would terminate the program.
 */
#include "platform/runtime/ErrorGuard.hpp"

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

std::string ErrorGuard::describe(const std::exception_ptr& error) {
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        // Building a std::string from a null pointer is undefined, so a thrown null gives an empty
        // text.
        return text ? text : "";
    } catch (...) {
        return "an error that is not a std::exception";
    }
}

void ErrorGuard::report(std::exception_ptr error) noexcept {
    try {
        UncaughtError uncaught{error, describe(error)};
        if (!_handler) {
            Trace::write("Uncaught error: " + uncaught.text);
            return;
        }
        // The copy keeps the running function alive if the handler replaces itself through
        // setHandler.
        const UncaughtErrorHandler handler = _handler;
        try {
            handler(uncaught);
        } catch (...) {
            Trace::write("The uncaught-error handler failed on: " + uncaught.text + " (with: " +
                         describe(std::current_exception()) + ")");
        }
    } catch (...) {
        // Nothing is left to tell: even the trace output failed.
    }
}

}  // namespace quintavo::platform
