#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/runtime/IFrameNotifier.hpp"

namespace quintavo::test {

// A stage whose frames a test sends by hand.
class FakeFrameNotifier final : public platform::IFrameNotifier {
public:
    platform::ListenerId addFrameListener(FrameListener listener) override {
        const auto id = platform::nextListenerId();
        _listeners.emplace(id, std::move(listener));
        return id;
    }
    void removeFrameListener(platform::ListenerId id) override { _listeners.erase(id); }

    // One frame notice to every listener registered when it starts.
    void frame(double passedSeconds) {
        std::vector<FrameListener> listeners;
        for (const auto& [id, listener] : _listeners) listeners.push_back(listener);
        for (const auto& listener : listeners) listener(passedSeconds);
    }
    size_t listenerCount() const { return _listeners.size(); }

private:
    std::map<platform::ListenerId, FrameListener> _listeners;
};

}  // namespace quintavo::test
