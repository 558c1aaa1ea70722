#pragma once

#include <exception>
#include <functional>
#include <string>

namespace quintavo::platform {

// An error that escaped from the game into the loop: the thrown value and its text form (what()
// of a std::exception, the text of a thrown string, a fixed text for any other value).
struct UncaughtError {
    std::exception_ptr error;
    std::string text;
};

using UncaughtErrorHandler = std::function<void(const UncaughtError& error)>;

// Wraps every entry from the loop into the game: whatever the entry throws goes to the handler
// and the loop goes on. Without a handler, or when the handler throws too, the text goes to the
// developer trace output.
class ErrorGuard final {
public:
    void setHandler(UncaughtErrorHandler handler) { _handler = std::move(handler); }

    template <typename Entry>
    void run(Entry&& entry) noexcept {
        try {
            entry();
        } catch (...) {
            report(std::current_exception());
        }
    }

    void report(std::exception_ptr error) noexcept;
    static std::string describe(const std::exception_ptr& error);

private:
    UncaughtErrorHandler _handler;
};

}  // namespace quintavo::platform
