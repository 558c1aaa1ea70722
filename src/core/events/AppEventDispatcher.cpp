/*
 * Delivers events to the listeners of their type and lets listeners change the registrations while
 * they run. dispatchEvent walks a shared snapshot, while add and removeEventListener reach the
 * list through writableList. A change made inside a listener therefore shows from the next
 * dispatch on, nested ones included.
 */
#include "core/events/AppEventDispatcher.hpp"

#include <algorithm>

namespace quintavo {

platform::ListenerId AppEventDispatcher::addEventListener(const std::string& type, Listener listener) {
    return add(type, Entry{0, std::move(listener), {}, false});
}

platform::ListenerId AppEventDispatcher::addEventListener(const std::string& type, Listener listener,
                                                          std::weak_ptr<const void> owner) {
    return add(type, Entry{0, std::move(listener), std::move(owner), true});
}

platform::ListenerId AppEventDispatcher::add(const std::string& type, Entry entry) {
    // An empty function is not registered, so the walk can call each entry unchecked.
    if (!entry.listener) return 0;
    entry.id = platform::nextListenerId();
    auto& list = _listeners[type];
    if (!list) list = std::make_shared<List>();
    writableList(list).push_back(std::make_shared<const Entry>(std::move(entry)));
    return list->back()->id;
}

AppEventDispatcher::List& AppEventDispatcher::writableList(std::shared_ptr<List>& list) {
    // A count above 1 means that a dispatch holds the list; copying it copies only the entry
    // pointers.
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

void AppEventDispatcher::removeEventListener(const std::string& type, platform::ListenerId id) {
    const auto found = _listeners.find(type);
    if (found == _listeners.end()) return;
    auto& list = found->second;
    const auto registered = std::find_if(list->begin(), list->end(), [id](const auto& e) { return e->id == id; });
    if (registered == list->end()) return;
    // Kept as an index because writableList may swap in a copy, and the iterator would still point
    // into the old list.
    const auto index = registered - list->begin();
    auto& writable = writableList(list);
    writable.erase(writable.begin() + index);
    if (writable.empty()) _listeners.erase(found);
}

void AppEventDispatcher::dispatchEvent(const PooledEvent& event) {
    if (_observer) {
        const DispatchObserver observer = _observer;  // it may replace itself
        observer(event);
    }
    const auto found = _listeners.find(event.type());
    if (found == _listeners.end()) return;
    // Holding the list keeps every entry, and so every function, alive until the walk ends.
    const std::shared_ptr<const List> snapshot = found->second;
    for (const auto& entry : *snapshot) {
        // An empty weak_ptr locks to null just as an expired one does, so without this flag
        // ownerless listeners would be skipped.
        if (!entry->hasOwner) {
            entry->listener(event);
        } else if (const auto owner = entry->owner.lock()) {
            entry->listener(event);  // the owner stays alive until its listener returns
        }
    }
}

}  // namespace quintavo
