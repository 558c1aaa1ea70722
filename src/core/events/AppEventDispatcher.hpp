#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventTypeMap.hpp"
#include "core/events/IAppEventDispatcher.hpp"

namespace quintavo {

// The bus. Each type's listener list is shared with the dispatches running over it and copied before
// a change while one runs, so a dispatch walks the list as it was when it began at no copying cost.
class AppEventDispatcher final : public IAppEventDispatcher {
public:
    // Hears every dispatch before its listeners, whether or not the type has any (tools and the
    // headless driver's log of the bus). One observer at a time; an empty one removes it.
    using DispatchObserver = std::function<void(const PooledEvent& event)>;
    void setDispatchObserver(DispatchObserver observer) { _observer = std::move(observer); }

    platform::ListenerId addEventListener(const std::string& type, Listener listener) override;
    platform::ListenerId addEventListener(const std::string& type, Listener listener,
                                          std::weak_ptr<const void> owner) override;
    void removeEventListener(const std::string& type, platform::ListenerId id) override;
    void dispatchEvent(const PooledEvent& event) override;

private:
    struct Entry {
        platform::ListenerId id;
        Listener listener;
        std::weak_ptr<const void> owner;
        bool hasOwner;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    platform::ListenerId add(const std::string& type, Entry entry);
    // The type's list, copied first when a dispatch holds it.
    List& writableList(std::shared_ptr<List>& list);

    EventTypeMap<std::shared_ptr<List>> _listeners;
    DispatchObserver _observer;
};

}  // namespace quintavo
