#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/ListenerId.hpp"

namespace quintavo::platform {

// An ordered list of functions, removed by the handle that add returns. Calling the list is safe
// against changes made by the functions themselves: a function removed during a call is not
// called afterwards, one added during a call first runs at the next call, and each function is
// kept alive (shared) while it runs, so it may remove itself. Calling allocates nothing.
template <typename Fn>
class ListenerList {
public:
    ListenerId add(Fn fn) {
        const ListenerId id = nextListenerId();
        _entries.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }

    bool remove(ListenerId id) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id && e.fn; });
        if (it == _entries.end()) return false;
        dropEntry(it);
        return true;
    }

    // Removes every entry for which `match(fn)` holds.
    template <typename Match>
    void removeIf(Match&& match) {
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->fn && match(*it->fn)) {
                it = dropEntry(it);
            } else {
                ++it;
            }
        }
    }

    void clear() {
        removeIf([](const Fn&) { return true; });
    }

    template <typename Match>
    bool any(Match&& match) const {
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.fn && match(*e.fn); });
    }
    bool empty() const {
        return !any([](const Fn&) { return true; });
    }

    // Calls `call(fn)` for each function present when the walk starts.
    template <typename Call>
    void forEach(Call&& call) {
        ++_walking;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Fn> fn = _entries[i].fn;
            if (fn) call(*fn);
        }
        if (--_walking == 0 && _hasGaps) {
            std::erase_if(_entries, [](const Entry& e) { return !e.fn; });
            _hasGaps = false;
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Fn> fn;
    };
    using Iterator = typename std::vector<Entry>::iterator;

    // While a walk is running, entries are emptied in place so that indexes stay valid.
    Iterator dropEntry(Iterator it) {
        if (_walking > 0) {
            it->fn.reset();
            _hasGaps = true;
            return it + 1;
        }
        return _entries.erase(it);
    }

    std::vector<Entry> _entries;
    int _walking = 0;
    bool _hasGaps = false;
};

}  // namespace quintavo::platform
