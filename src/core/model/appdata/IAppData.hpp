#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/model/achievements/IAchievementsData.hpp"

namespace quintavo {

// The app's persisted values (version key, volume, best score, tutorial progress, achievements),
// each written through to the local store at once, and the score of the game just played.
class IAppData {
public:
    virtual ~IAppData() = default;

    // menusLogicXml: the layout document; its first "achievements" element sets up the rules.
    virtual void initializeForMenus(const pugi::xml_node& menusLogicXml) = 0;
    virtual std::optional<std::string> getTutorialData() = 0;
    virtual void saveTutorialData(const std::string& data) = 0;

    virtual void achievements_onRoundStarted() = 0;
    // Returns the ids of the achievements this report unlocked (see IAchievementsData).
    virtual const std::vector<std::string>& achievements_onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                                                                        std::span<const int32_t> missileClearedTypes) = 0;
    virtual void achievements_onSocialButtonClicked(const std::string& achievementID) = 0;
    virtual const IAchievementsData::AchievementList& achievements() const = 0;

    // The getters read the store on first use and write the value back.
    virtual double volume() = 0;
    virtual void setVolume(double value) = 0;
    virtual std::string version() = 0;
    virtual void setVersion(const std::string& value) = 0;
    virtual double playerScore() = 0;
    virtual void setPlayerScore(double value) = 0;
    // NaN until the menus are set up.
    virtual double currentPlayerScore() const = 0;
    virtual void setCurrentPlayerScore(double value) = 0;
};

}  // namespace quintavo
