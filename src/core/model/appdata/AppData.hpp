/*
 * Declares the store-backed implementation of IAppData, which owns the key-value store and shares
 * the achievement rules with its creator. Getters and setters for volume, version and best score
 * work on cached members that mirror the store, while the current score lives in memory alone. The
 * store sits behind a forward-declared interface, so users of this header do not pull in its
 * implementation.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/model/appdata/IAppData.hpp"

namespace quintavo {

class ILogger;
class ISharedData;

class AppData final : public IAppData {
public:
    // These keys name the entries in the store; changing one makes values saved under the old key
    // unreachable.
    static constexpr const char* VERSION = "version";
    static constexpr const char* VOLUME = "volume";
    static constexpr const char* PLAYER_SCORE = "playerScore";
    static constexpr const char* TUTORIAL = "tutorial";
    // Serves twice: as the store key and as the name of the layout element searched for in
    // initializeForMenus().
    static constexpr const char* ACHIEVEMENTS = "achievements";

    // Hands the master volume to the game sound service.
    using MasterVolumeSetter = std::function<void(double volume)>;

    AppData(const std::filesystem::path& appStorageFolder, MasterVolumeSetter setMasterVolume,
            std::shared_ptr<IAchievementsData> achievementsData);
    // Defined in the source file, because destroying the unique_ptr needs the full ISharedData
    // type, which is only forward-declared here.
    ~AppData() override;

    void initializeForMenus(const pugi::xml_node& menusLogicXml) override;
    std::optional<std::string> getTutorialData() override;
    void saveTutorialData(const std::string& data) override;

    void achievements_onRoundStarted() override;
    const std::vector<std::string>& achievements_onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                                                                std::span<const int32_t> missileClearedTypes) override;
    void achievements_onSocialButtonClicked(const std::string& achievementID) override;
    const IAchievementsData::AchievementList& achievements() const override;

    double volume() override;
    void setVolume(double value) override;
    std::string version() override;
    void setVersion(const std::string& value) override;
    double playerScore() override;
    void setPlayerScore(double value) override;
    double currentPlayerScore() const override { return _currentPlayerScore; }
    void setCurrentPlayerScore(double value) override { _currentPlayerScore = value; }

private:
    // A stored number within [min, max]; anything else reads as the fallback (logged unless absent).
    double readNumber(const char* key, double fallback, double min, double max);
    // A stored text; a value of another type reads as nothing and is logged.
    std::optional<std::string> readText(const char* key);
    // Called after each step that may change achievements, so progress is written at once and
    // unchanged data costs no write.
    void saveAchievementsIfChanged();

    std::unique_ptr<ISharedData> _sharedData;
    MasterVolumeSetter _setMasterVolume;
    std::shared_ptr<IAchievementsData> _achievementsData;
    std::shared_ptr<ILogger> _logger;
    // Empty until loaded, unlike the numeric caches below, which use NaN for that state.
    std::string _version;
    double _volume;
    double _playerScore;
    // NaN until initializeForMenus() sets it to 0.
    double _currentPlayerScore;
};

}  // namespace quintavo
