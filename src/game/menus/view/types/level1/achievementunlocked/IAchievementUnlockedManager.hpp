#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The achievement popup manager as the play uses it: it passes the play's reports on to the
// achievement rules and shows each newly won achievement. Advanced by the game screen's clock.
class IAchievementUnlockedManager : public IDestroyable, public platform::IAdvanceable {
public:
    // Once per game: the game screen's container for the popup.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container) = 0;
    // Each wave's set-up.
    virtual void onRoundStarted() = 0;
    // After each landing of the player's marble: its wall hits (8 minus its lives), its type at the
    // shot and the types of every marble the hit removed, or nothing when it removed nothing; when
    // the shot dies: 0, its type and nothing. Accepted at any time.
    virtual void onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                                const std::optional<std::vector<int32_t>>& missileClearedTypes) = 0;
};

}  // namespace quintavo
