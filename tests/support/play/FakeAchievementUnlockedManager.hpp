/*
 * Counts round starts and destroys, sums the advanced time and keeps the missile reports in order
 * of arrival. Nothing is reset, not even by `destroy`, so a test can still read the totals and the
 * container afterwards.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedManager.hpp"

namespace quintavo::test {

// The popup manager as a recorder of what the play reported.
class FakeAchievementUnlockedManager final : public IAchievementUnlockedManager {
public:
    struct MissileReport {
        int32_t missileLife;
        uint32_t missileShotType;
        // Kept optional as it was passed, so a report without cleared types stays distinct from
        // one with an empty list.
        std::optional<std::vector<int32_t>> missileClearedTypes;
    };

    void init(std::shared_ptr<platform::DisplayObjectContainer> popupContainer) override {
        container = std::move(popupContainer);
    }
    void onRoundStarted() override { ++roundsStarted; }
    void onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                        const std::optional<std::vector<int32_t>>& missileClearedTypes) override {
        reports.push_back({missileLife, missileShotType, missileClearedTypes});
    }
    // A running sum over all calls: two advances of 0.5 give 1.0.
    void advanceTime(double time) override { advanced += time; }
    void destroy() override { ++destroyed; }

    std::shared_ptr<platform::DisplayObjectContainer> container;
    int roundsStarted = 0;
    std::vector<MissileReport> reports;
    double advanced = 0;
    int destroyed = 0;
};

}  // namespace quintavo::test
