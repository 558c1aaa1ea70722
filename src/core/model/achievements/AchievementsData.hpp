/*
 * Keeps the achievement rules' state between calls and hands it out through IAchievementsData: an
 * ordered list for readers, an index by id, counts by marble type and the text to be saved.
 * Reports of play and button taps go in through the event methods. The owner then asks
 * dataChanged() and fetches dataToSave() when it answers true. initialize() has to come first,
 * since it supplies the definitions.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/model/achievements/IAchievementsData.hpp"

namespace quintavo {

class AchievementVO;
class IAppTracker;
class ILogger;
namespace platform {
class IUrlOpener;
}

class AchievementsData final : public IAchievementsData {
public:
    static constexpr const char* RECORD_SEPARATOR = ";;;";
    static constexpr const char* UNKNOWN_ACHIEVEMENT = "You introduced a new achievement, but no implementation of it";

    // tracker: receives the follow buttons' social hits; urlOpener: opens the game's pages.
    AchievementsData(std::shared_ptr<IAppTracker> tracker, std::shared_ptr<platform::IUrlOpener> urlOpener);
    ~AchievementsData() override;

    void initialize(const pugi::xml_node& xml, const std::optional<std::string>& sharedData) override;
    void onRoundStarted() override;
    const std::vector<std::string>& onMissileEvent(int32_t missileHitWallCount, uint32_t missileShotType,
                                                   std::span<const int32_t> missileClearedTypes) override;
    void onSocialButtonClicked(const std::string& achID) override;
    const std::string& dataToSave() override;
    bool dataChanged() const override { return _stale; }
    // Returned by reference, so a caller sees later changes of order and should not keep iterators
    // across calls that change the model.
    const AchievementList& all() const override { return _list; }

private:
    enum class Request { AT_LEAST, ADD };

    void restore(const std::string& sharedData);
    std::string readRecordId(const std::string& record) const;
    AchievementVO* find(std::string_view id) const;
    void offer(const char* id, int32_t value, Request request);
    // Offers the wave's progress so far plus the given count.
    void offerWithinWave(const char* id, int32_t count);
    void checkCompleteAchievement(AchievementVO& achievement);
    void moveToFront(const AchievementVO& achievement);
    void openPage(const char* socialID, const std::string& url);

    std::shared_ptr<IAppTracker> _tracker;
    std::shared_ptr<platform::IUrlOpener> _urlOpener;
    std::shared_ptr<ILogger> _logger;
    AchievementList _list;
    // The transparent std::less<> allows a lookup by std::string_view, the type find() takes,
    // without building a std::string.
    std::map<std::string, std::shared_ptr<AchievementVO>, std::less<>> _byId;
    std::vector<std::string> _wonByShot;
    // The braces start every count at zero; an index of 17 would already be past the end.
    std::array<int32_t, 17> _countByType{};  // marble type ids 0 to 16
    std::string _savedText;
    // Starts true, so a fresh object reports a change before any progress has been made.
    bool _stale = true;
};

}  // namespace quintavo
