/*
 * Fetches the pooled event of a type and fills it for the current call.
 */
#include "loadingscreen/LoadingScreenEvent.hpp"

#include "core/events/EventPool.hpp"

namespace quintavo {

LoadingScreenEvent& LoadingScreenEvent::createEventWith(std::string_view type, std::string message,
                                                        double loadingPercentage) {
    auto& event = EventPool<LoadingScreenEvent>::instanceFor(
        type, [](const std::string& key) { return std::make_unique<LoadingScreenEvent>(Enforcer{}, key); });
    // Both fields are written on each call, since a pooled event can still carry the values of its
    // last use.
    event.setMessage(std::move(message));
    event.setLoadingPercentage(loadingPercentage);
    return event;
}

}  // namespace quintavo
