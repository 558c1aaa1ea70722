#pragma once

#include <exception>
#include <optional>
#include <string>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// The one error type the game throws itself: a message id (one of the fixed texts below, or any
// text) and an optional detail naming the class, the operation and the value at fault.
class KelvornError final : public std::exception, public IDestroyable {
public:
    static constexpr const char* DEFAULT = "Default!!!";
    static constexpr const char* ARGUMENT_INCOMPATIBLE = "Incompatible argument!!!";
    static constexpr const char* ABSTRACT_CLASS = "This class is abstract. You can't instanciate it!!!";
    static constexpr const char* DONT_INSTANCIATE = "This class shouldn't be instanciated!!!";
    static constexpr const char* NOT_INITIALIZED =
        "This class isn't initialized. Maybe is destroyed or initialize() function wasn't called!!!";
    static constexpr const char* OVERRIDE_FUNCTION = "Override this function!!!";
    static constexpr const char* IS_SINGLETON =
        "This is a singleton Class. Use getInstance() function to access the class instance!!!";

    explicit KelvornError(std::string errorID = DEFAULT, std::optional<std::string> extraMessage = std::nullopt);

    const std::string& message() const { return _message; }
    const std::string& name() const { return _name; }
    int errorID() const { return 0; }
    const std::optional<std::string>& extraMessage() const { return _extraMessage; }

    // "[KelvornError] : [message] --- extra", with "null" for an absent extra message.
    std::string toString() const;
    const char* what() const noexcept override { return _text.c_str(); }

    void destroy() override;

private:
    std::string _message;
    std::string _name = "KelvornError";
    std::optional<std::string> _extraMessage;
    std::string _text;  // what() must return storage that outlives the call
};

}  // namespace quintavo
