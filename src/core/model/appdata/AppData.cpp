/*
 * Reads and writes the app's persisted values through one key-value store and passes achievement
 * reports on to the rules object. Volume, best score and version are loaded on first use, cached,
 * and written back through their own setters. Stored values are checked for type, and numbers for
 * range, before use, so a damaged entry falls back instead of spreading. After initialization, a
 * missile report or a social tap, the achievement text is saved if the rules report a change.
 * initializeForMenus() must run before achievements are used.
 */
#include "core/model/appdata/AppData.hpp"

#include <cmath>
#include <cstring>
#include <limits>

#include "AppSettings.hpp"
#include "core/model/shareddata/SharedData.hpp"
#include "helpers/NumberText.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

// Marks a number as not loaded yet. NaN works because readNumber() never returns it for the
// fallbacks used here; it must be tested with std::isnan, as NaN compares unequal even to itself.
constexpr double NOT_READ = std::numeric_limits<double>::quiet_NaN();
// 4294967295, which a double holds exactly.
constexpr double MAX_SCORE = std::numeric_limits<uint32_t>::max();  // scores are shared as unsigned integers

}  // namespace

AppData::AppData(const std::filesystem::path& appStorageFolder, MasterVolumeSetter setMasterVolume,
                 std::shared_ptr<IAchievementsData> achievementsData)
    : _sharedData(std::make_unique<SharedData>(appStorageFolder)),
      _setMasterVolume(std::move(setMasterVolume)),
      _achievementsData(std::move(achievementsData)),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)),
      _volume(NOT_READ),
      _playerScore(NOT_READ),
      _currentPlayerScore(NOT_READ) {
    // Has to happen before any getter runs, or an old value would be cached and then written back
    // into the emptied store.
    if (AppSettings::CLEANUP_DATA_ON_EACH_LAUNCH) _sharedData->clearData();
}

AppData::~AppData() = default;

void AppData::initializeForMenus(const pugi::xml_node& menusLogicXml) {
    // Called for its side effects: the first read passes the stored volume to the sound setter and
    // writes it back.
    volume();
    // find_node searches the whole tree below the given node, so the element may be nested at any
    // depth. Without a match the result is an empty node, which is still passed to initialize()
    // after the warning.
    pugi::xml_node element =
        menusLogicXml.find_node([](const pugi::xml_node& node) { return std::strcmp(node.name(), ACHIEVEMENTS) == 0; });
    if (!element) _logger->warning("The layout document has no achievements element");
    _achievementsData->initialize(element, readText(ACHIEVEMENTS));
    saveAchievementsIfChanged();
    // Replaces the NaN set by the constructor; the score of the current game is held in memory and
    // not stored.
    _currentPlayerScore = 0;
}

std::optional<std::string> AppData::getTutorialData() { return readText(TUTORIAL); }

void AppData::saveTutorialData(const std::string& data) { _sharedData->saveData(TUTORIAL, data); }

void AppData::achievements_onRoundStarted() { _achievementsData->onRoundStarted(); }

const std::vector<std::string>& AppData::achievements_onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                                                                     std::span<const int32_t> missileClearedTypes) {
    // Keeps a reference to the model's own list, not a copy. Saving before the return is fine
    // because that list is emptied by the next missile report, not by building the saved text.
    const std::vector<std::string>& won =
        _achievementsData->onMissileEvent(missileLife, missileShotType, missileClearedTypes);
    saveAchievementsIfChanged();
    return won;
}

void AppData::achievements_onSocialButtonClicked(const std::string& achievementID) {
    _achievementsData->onSocialButtonClicked(achievementID);
    saveAchievementsIfChanged();
}

const IAchievementsData::AchievementList& AppData::achievements() const { return _achievementsData->all(); }

void AppData::saveAchievementsIfChanged() {
    // The check must come before dataToSave(), which clears the mark it depends on.
    if (_achievementsData->dataChanged()) _sharedData->saveData(ACHIEVEMENTS, _achievementsData->dataToSave());
}

double AppData::volume() {
    // Going through setVolume() fills the cache and applies the volume in one step. With nothing
    // stored, the first call yields 1 and stores it; later calls skip the store.
    if (std::isnan(_volume)) setVolume(readNumber(VOLUME, 1, 0, 1));
    return _volume;
}

// The value is not range-checked here, so callers keep it within 0 to 1: a stored 1.5 would be
// read as 1 in the next run.
void AppData::setVolume(double value) {
    _volume = value;
    // An empty std::function would throw when called, so a missing setter is skipped.
    if (_setMasterVolume) _setMasterVolume(value);
    _sharedData->saveData(VOLUME, value);
}

double AppData::playerScore() {
    if (std::isnan(_playerScore)) setPlayerScore(readNumber(PLAYER_SCORE, 0, 0, MAX_SCORE));
    return _playerScore;
}

void AppData::setPlayerScore(double value) {
    _playerScore = value;
    _sharedData->saveData(PLAYER_SCORE, value);
}

std::string AppData::version() {
    // An empty string stands for not loaded, so while the version is empty each call reads the
    // store again and writes the empty text back.
    if (_version.empty()) setVersion(readText(VERSION).value_or(""));
    return _version;
}

void AppData::setVersion(const std::string& value) {
    _version = value;
    _sharedData->saveData(VERSION, value);
}

double AppData::readNumber(const char* key, double fallback, double min, double max) {
    std::optional<nlohmann::json> stored = _sharedData->getData(key);
    if (!stored) return fallback;
    // Accepts JSON integers and floats alike; a number stored as text, such as "0.5", is rejected
    // and reads as the fallback.
    if (!stored->is_number()) {
        _logger->warning(std::string("Stored ") + key + " is not a number (" + stored->dump() + "); read as " +
                         numberToText(fallback));
        return fallback;
    }
    const double value = stored->get<double>();
    // Both limits are allowed. For the volume, 0 and 1 pass, while 1.2 is logged and becomes 1.
    if (!std::isfinite(value) || value < min || value > max) {
        _logger->warning(std::string("Stored ") + key + " " + numberToText(value) + " is out of range; read as " +
                         numberToText(fallback));
        return fallback;
    }
    return value;
}

std::optional<std::string> AppData::readText(const char* key) {
    std::optional<nlohmann::json> stored = _sharedData->getData(key);
    if (!stored) return std::nullopt;
    // Checked first because get<std::string>() throws on a value of another type.
    if (!stored->is_string()) {
        _logger->warning(std::string("Stored ") + key + " is not a text (" + stored->dump() + "); read as nothing");
        return std::nullopt;
    }
    return stored->get<std::string>();
}

}  // namespace quintavo
