#pragma once

#include <string>
#include <string_view>

#include "core/events/PooledEvent.hpp"

namespace quintavo {

// Showing and hiding the loading screen, and the message and percentage it shows.
class LoadingScreenEvent final : public PooledEvent {
    class Enforcer {
        friend class LoadingScreenEvent;
        Enforcer() = default;
    };

public:
    // What construction without createEventWith would be refused with; the private Enforcer makes
    // the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED =
        "Use LoadingScreenEvent.createEventWith for instanciating!!!!";

    static constexpr const char* SHOW = "LoadingScreenEvent__show_loading_screen";
    static constexpr const char* HIDE = "LoadingScreenEvent__hide_loading_screen";
    static constexpr const char* SHOW_MESSAGE = "LoadingScreenEvent__showMessage";
    static constexpr const char* SHOW_LOADING_PERCENTAGE = "LoadingScreenEvent__showLoadingPercentage";

    // The pooled event of the type with both fields set; a field left out takes its default ("" and 0),
    // never the value of an earlier call.
    static LoadingScreenEvent& createEventWith(std::string_view type, std::string message = "",
                                               double loadingPercentage = 0);

    LoadingScreenEvent(Enforcer, std::string type) : PooledEvent(std::move(type)) {}

    const std::string& message() const { return _message; }
    void setMessage(std::string message) { _message = std::move(message); }
    // In percent, 0 to 100 as the loading screen shows it.
    double loadingPercentage() const { return _loadingPercentage; }
    void setLoadingPercentage(double percentage) { _loadingPercentage = percentage; }

private:
    std::string _message;
    double _loadingPercentage = 0;
};

}  // namespace quintavo
