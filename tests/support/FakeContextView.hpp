/*
 * Stands in for the view tree by passing views straight to its listeners. A listener pair is kept
 * under a fresh id, and add() or remove() calls one half of each pair before returning. No view is
 * stored, so remove() also announces a view that was never added.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/injector/IContextView.hpp"

namespace quintavo::test {

// A context view whose views enter and leave when the test says so.
class FakeContextView final : public platform::IContextView {
public:
    platform::ListenerId addViewListener(ViewListener onAdded, ViewListener onRemoved) override {
        const auto id = platform::nextListenerId();
        _listeners.emplace(id, std::make_pair(std::move(onAdded), std::move(onRemoved)));
        return id;
    }
    void removeViewListener(platform::ListenerId id) override { _listeners.erase(id); }

    void add(const std::shared_ptr<platform::IViewComponent>& view) { notify(view, true); }
    void remove(const std::shared_ptr<platform::IViewComponent>& view) { notify(view, false); }
    size_t listenerCount() const { return _listeners.size(); }

private:
    void notify(const std::shared_ptr<platform::IViewComponent>& view, bool added) {
        // A pair unregistered during the pass is still called in it, and one registered during the
        // pass waits for the next.
        const auto listeners = _listeners;  // a listener may unregister while we notify
        for (const auto& [id, pair] : listeners) (added ? pair.first : pair.second)(view);
    }

    std::map<platform::ListenerId, std::pair<ViewListener, ViewListener>> _listeners;
};

}  // namespace quintavo::test
