#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/model/achievements/IAchievementVO.hpp"

namespace quintavo {

// The achievement rules: definitions from the layout file, progress from the play's reports and
// the follow buttons, and the text the progress is saved in.
class IAchievementsData {
public:
    using AchievementList = std::vector<std::shared_ptr<IAchievementVO>>;

    virtual ~IAchievementsData() = default;

    // xml: the "achievements" element; sharedData: the saved text, if any. Once per run.
    virtual void initialize(const pugi::xml_node& xml, const std::optional<std::string>& sharedData) = 0;
    // A wave starts.
    virtual void onRoundStarted() = 0;
    // One shot result: its wall contacts, its type and the types of the marbles it removed (empty
    // when none). Returns the ids won by it in rule order; the list is the model's own and is
    // emptied by the next call.
    virtual const std::vector<std::string>& onMissileEvent(int32_t missileHitWallCount, uint32_t missileShotType,
                                                           std::span<const int32_t> missileClearedTypes) = 0;
    // A follow button ("facebook_friend" or "twitter_follower") was tapped.
    virtual void onSocialButtonClicked(const std::string& achID) = 0;
    // The saved text, rebuilt first when stale; reading it clears the stale mark.
    virtual const std::string& dataToSave() = 0;
    virtual bool dataChanged() const = 0;
    // The ordered list itself: the achievements won in this run first, most recent first.
    virtual const AchievementList& all() const = 0;
};

}  // namespace quintavo
