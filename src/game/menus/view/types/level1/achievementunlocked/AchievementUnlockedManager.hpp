#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedManager.hpp"
#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedView.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

class IAdverts;
class IAppData;
class ISoundManagerMenus;

// The play's door to the achievement rules: it passes wave starts and shot results on through the
// app data and announces every achievement they unlock with a popup, one at a time, oldest first,
// each with the sound "achievementUnlocked" and one of three voices (never the same twice running).
class AchievementUnlockedManager final : public IAchievementUnlockedManager {
public:
    static constexpr const char* SOUND_ID = "achievementUnlocked";
    static constexpr const char* VOICE_PREFIX = "voice_achievementUnlocked";
    static constexpr int32_t VOICE_COUNT = 3;

    AchievementUnlockedManager(std::shared_ptr<ISoundManagerMenus> sounds, std::shared_ptr<IAppData> appData,
                               std::shared_ptr<IAdverts> adverts);

    // A new popup view for the game, none shown; the previous game's view is disposed, and the ids
    // still queued wait for the next shot result.
    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void onRoundStarted() override;
    void onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                        const std::optional<std::vector<int32_t>>& missileClearedTypes) override;
    // Advances the popup only while one is shown.
    void advanceTime(double time) override;
    void destroy() override;

    const std::optional<std::string>& shownId() const { return _shownId; }
    const std::deque<std::string>& queue() const { return _queue; }

private:
    void showNext();
    void playVoice();

    std::shared_ptr<ISoundManagerMenus> _sounds;
    std::shared_ptr<IAppData> _appData;
    std::shared_ptr<IAdverts> _adverts;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<IAchievementUnlockedView> _view;
    std::optional<std::string> _shownId;
    std::deque<std::string> _queue;

    // The voice of the last popup, over the whole run.
    static inline int32_t _lastVoice = 0;
};

}  // namespace quintavo
