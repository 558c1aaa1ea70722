#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/events/PooledEvent.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

// The app-wide event bus. A dispatch calls, in the order they were added, every listener of the
// event's type registered when it begins, before it returns; listeners added or removed meanwhile do
// not change the dispatch in progress, except that a listener whose owner is gone is never called.
// Dispatches nest, and errors of listeners leave dispatchEvent unchanged.
class IAppEventDispatcher {
public:
    using Listener = std::function<void(const PooledEvent& event)>;

    virtual ~IAppEventDispatcher() = default;

    virtual platform::ListenerId addEventListener(const std::string& type, Listener listener) = 0;
    // A listener tied to its owner's lifetime: it is not called once the owner is gone.
    virtual platform::ListenerId addEventListener(const std::string& type, Listener listener,
                                                  std::weak_ptr<const void> owner) = 0;
    // Removing a listener that is not registered for the type does nothing.
    virtual void removeEventListener(const std::string& type, platform::ListenerId id) = 0;
    virtual void dispatchEvent(const PooledEvent& event) = 0;
};

}  // namespace quintavo
