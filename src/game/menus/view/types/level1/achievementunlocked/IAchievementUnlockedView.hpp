#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The popup that announces one won achievement; advanced by its manager.
class IAchievementUnlockedView : public IDestroyable, public platform::IAdvanceable {
public:
    // The popup's container (taken out of its parent until a popup shows) and the call made when
    // a popup has slid away.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> view, std::function<void()> onCompleteAnim) = 0;
    // One popup: the badge's frame, the texts, and whether it rises to its full height (a banner
    // is on screen).
    virtual void show(uint32_t frame, const std::string& title, const std::string& description,
                      bool fullFrameShow) = 0;
};

}  // namespace quintavo
