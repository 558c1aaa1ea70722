/*
 * Turns play into achievement progress and progress into saved text. initialize builds the
 * achievements and lays saved records over them; after that onRoundStarted resets the round
 * counters and onMissileEvent offers the counts of each shot, collecting the ids won. _list keeps
 * the order, with new wins moved to the front, and _byId finds the same objects by id. Changes set
 * _stale, and dataToSave rebuilds its text only then.
 */
#include "core/model/achievements/AchievementsData.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "core/model/achievements/AchievementIDs.hpp"
#include "core/model/achievements/AchievementVO.hpp"
#include "core/service/social/Links.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/url/IUrlOpener.hpp"
#include "platform/url/WebAddress.hpp"

namespace quintavo {

namespace {

// Marble type ids as the play reports them.
constexpr int32_t POWER_RADIUS = 6;
constexpr int32_t POWER_BOMB = 7;
constexpr int32_t POWER_RAINBOW = 8;
constexpr int32_t ROCK = 9;
constexpr int32_t NORMAL_RED = 10;
constexpr int32_t NORMAL_GREEN = 11;
constexpr int32_t NORMAL_YELLOW = 12;
constexpr int32_t NORMAL_BLUE = 13;
constexpr int32_t NORMAL_PURPLE = 14;
constexpr int32_t NORMAL_PINK = 15;

// Ties an achievement to the marble type it counts, so another total needs only a row in the
// table.
struct TypeTotal {
    const char* id;
    int32_t type;
};

// Achievements that add up the removed marbles of one type over all games, in rule order.
constexpr TypeTotal TYPE_TOTALS[] = {
    {AchievementIDs::BLUE_BUSTER, NORMAL_BLUE},       {AchievementIDs::RED_RULER, NORMAL_RED},
    {AchievementIDs::YELLOW_YUPPIE, NORMAL_YELLOW},   {AchievementIDs::GREEN_GOURMAND, NORMAL_GREEN},
    {AchievementIDs::PURPLE_POPPER, NORMAL_PURPLE},   {AchievementIDs::PINK_PONGER, NORMAL_PINK},
    {AchievementIDs::ROCK_RUMBLER, ROCK},
};

// The sum is made in 64 bits, where two 32-bit amounts cannot overflow: 2147483647 plus 5 stays
// 2147483647.
int32_t clampedSum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

AchievementsData::AchievementsData(std::shared_ptr<IAppTracker> tracker, std::shared_ptr<platform::IUrlOpener> urlOpener)
    : _tracker(std::move(tracker)),
      _urlOpener(std::move(urlOpener)),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    // Room for one win of each id, so the vector does not grow during play.
    _wonByShot.reserve(AchievementIDs::ALL.size());
}

AchievementsData::~AchievementsData() = default;

void AchievementsData::initialize(const pugi::xml_node& xml, const std::optional<std::string>& sharedData) {
    _list.clear();
    _byId.clear();
    // A missing attribute gives empty text, for which AchievementVO takes its default placeholder.
    const std::string placeholder = xml.attribute("changeByOnAmount").value();
    for (const pugi::xml_node& child : xml.children("achievement")) {
        auto achievement = std::make_shared<AchievementVO>(child, placeholder);
        // An unknown id in the layout stops the loading, while a repeated one is only logged and
        // the first definition kept.
        if (!AchievementIDs::isKnown(achievement->ID())) throw KelvornError(UNKNOWN_ACHIEVEMENT);
        if (!_byId.emplace(achievement->ID(), achievement).second) {
            _logger->warning("Achievement " + achievement->ID() + " is defined twice; the repeat is ignored");
            continue;
        }
        _list.push_back(achievement);
    }
    // Needs the finished _byId, since records are matched to achievements by id.
    if (sharedData && !sharedData->empty()) restore(*sharedData);
    _stale = true;
}

// Applies the saved records and takes over their order. If the layout has blue_buster, red_ruler
// and rock_rumbler, and the records are rock_rumbler and blue_buster, the list becomes
// rock_rumbler, blue_buster, red_ruler: achievements without a record follow in layout order.
void AchievementsData::restore(const std::string& sharedData) {
    AchievementList restored;
    std::set<std::string, std::less<>> seen;
    size_t start = 0;
    const std::string separator = RECORD_SEPARATOR;
    for (;;) {
        size_t end = sharedData.find(separator, start);
        const std::string record = sharedData.substr(start, end - start);
        const std::string id = readRecordId(record);
        // A record whose achievement has left the layout is skipped, so the next save no longer
        // holds it.
        if (AchievementVO* achievement = find(id); !achievement) {
            _logger->warning("Achievement with id " + id + " doesn't exists anymore!!!");
        } else if (!seen.insert(id).second) {
            _logger->warning("Achievement with id " + id + " is saved more than once; the repeat is dropped");
        } else {
            achievement->sync(record);
            restored.push_back(_byId.find(id)->second);
        }
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    for (const auto& achievement : _list) {
        if (!seen.contains(achievement->ID())) restored.push_back(achievement);
    }
    _list = std::move(restored);
}

// Takes the value of the first field: "id=bomber_man;won=true" gives "bomber_man". Without an
// equals sign it gives "null", which is no known id, so restore skips the record.
std::string AchievementsData::readRecordId(const std::string& record) const {
    const std::string first = record.substr(0, record.find(';'));
    const size_t equals = first.find('=');
    if (equals == std::string::npos) {
        _logger->warning("getAchIdFromString(); Unable to read data from " + record);
        return "null";
    }
    return first.substr(equals + 1, first.find('=', equals + 1) - equals - 1);
}

// Gives null for an id the layout does not define. The pointer is not owning and lasts until
// initialize clears the table.
AchievementVO* AchievementsData::find(std::string_view id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second.get();
}

// currentAmount is left alone, so the best earlier round still counts.
void AchievementsData::onRoundStarted() {
    for (const auto& achievement : _list) {
        if (!achievement->isCurrentAmountIncrementable()) achievement->setNowCurrentAmount(0);
    }
}

// Scores one shot. The returned list is a member that the next call clears, so the caller must
// read or copy it before then.
const std::vector<std::string>& AchievementsData::onMissileEvent(int32_t missileHitWallCount, uint32_t,
                                                                 std::span<const int32_t> missileClearedTypes) {
    _wonByShot.clear();
    // A shot that clears fewer than two marbles scores nothing, not even its wall hits.
    if (missileClearedTypes.size() < 2) return _wonByShot;

    _countByType.fill(0);
    for (int32_t type : missileClearedTypes) {
        // A type outside the table has no count of its own but still adds to the size offered to
        // MARBLE_CHAMPION.
        if (type >= 0 && static_cast<size_t>(type) < _countByType.size()) ++_countByType[static_cast<size_t>(type)];
    }
    const int32_t radius = _countByType[POWER_RADIUS];
    const int32_t bombs = _countByType[POWER_BOMB];
    const int32_t rainbows = _countByType[POWER_RAINBOW];

    // The order of the offers is the order of the ids in the result, and the last one won ends up
    // first in _list.
    offer(AchievementIDs::MARBLE_CHAMPION, static_cast<int32_t>(missileClearedTypes.size()), Request::AT_LEAST);
    offer(AchievementIDs::RICHOCHET_MASTER, missileHitWallCount, Request::AT_LEAST);
    // One radius and two bombs count 3 for POWER_MANIAC, 2 for BOMBER_MAN and 1 for RADIUS_EXPERT.
    if (radius + bombs + rainbows > 0) {
        offerWithinWave(AchievementIDs::POWER_MANIAC, radius + bombs + rainbows);
        offerWithinWave(AchievementIDs::BOMBER_MAN, bombs);
        offerWithinWave(AchievementIDs::RADIUS_EXPERT, radius);
        offerWithinWave(AchievementIDs::RAINBOW_FRIEND, rainbows);
    }
    for (const TypeTotal& total : TYPE_TOTALS) {
        // This index is not checked, so _countByType needs more than 15 slots to cover
        // NORMAL_PINK.
        offer(total.id, _countByType[static_cast<size_t>(total.type)], Request::ADD);
    }
    return _wonByShot;
}

// Adds the shot to the running total of the round first, because offer keeps only the maximum for
// achievements that are not incrementable. With 2 bombs earlier in the round and 1 now it offers
// 3; offering 1 would leave the total at 2.
void AchievementsData::offerWithinWave(const char* id, int32_t count) {
    if (AchievementVO* achievement = find(id)) {
        offer(id, clampedSum(achievement->nowCurrentAmount(), count), Request::ADD);
    }
}

// Applies a value according to the kind of achievement. For an incrementable one at 40, ADD with 3
// gives 43 and AT_LEAST with 3 leaves 40. For the others the request makes no difference: the
// round counter rises to the value if that is higher, and currentAmount follows only when it beats
// the best so far.
void AchievementsData::offer(const char* id, int32_t value, Request request) {
    AchievementVO* achievement = find(id);
    if (!achievement || value == 0) return;
    if (achievement->isCurrentAmountIncrementable()) {
        achievement->setCurrentAmount(request == Request::ADD ? clampedSum(achievement->currentAmount(), value)
                                                              : std::max(value, achievement->currentAmount()));
    } else {
        achievement->setNowCurrentAmount(std::max(value, achievement->nowCurrentAmount()));
        achievement->setCurrentAmount(achievement->nowCurrentAmount());
    }
    checkCompleteAchievement(*achievement);
}

// Follows each change made by play. Lowering justWon here makes a win be reported once.
void AchievementsData::checkCompleteAchievement(AchievementVO& achievement) {
    if (achievement.justWon()) {
        _wonByShot.push_back(achievement.ID());
        achievement.setJustWon(false);
        moveToFront(achievement);
    }
    // Reached without a win too, so partial progress is saved as well.
    if (achievement.changed()) _stale = true;
}

// Entries before the found one move back by one and keep their order. It reorders _list in place,
// so it must not be called from a loop over _list.
void AchievementsData::moveToFront(const AchievementVO& achievement) {
    auto at = std::find_if(_list.begin(), _list.end(), [&](const auto& entry) { return entry.get() == &achievement; });
    if (at != _list.end()) std::rotate(_list.begin(), at, at + 1);
}

// The page opens on each click, even when the achievement is already won; the win depends on the
// click and not on whether the page opened. Other ids throw.
void AchievementsData::onSocialButtonClicked(const std::string& achID) {
    if (achID == AchievementIDs::FACEBOOK_FRIEND) {
        openPage("facebook", Links::FACEBOOK);
    } else if (achID == AchievementIDs::TWITTER_FOLLOWER) {
        openPage("twitter", Links::TWITTER);
    } else {
        throw KelvornError(KelvornError::DEFAULT,
                           "AchievementsData, onSocialButtonClicked() targetData.ID '" + achID + "' unmanaged!!!");
    }
    AchievementVO* achievement = find(achID);
    if (!achievement || achievement->won()) return;
    // Must come before the next line, since setWon is what raises justWon.
    achievement->setWon(true);
    achievement->setJustWon(false);  // won by a tap, not by play: no popup announces it
    moveToFront(*achievement);
    _stale = true;
}

// The click is tracked before the address is checked, so a refused page is tracked too. Without a
// tracker that step is skipped; without an opener the page counts as not opened and is logged.
void AchievementsData::openPage(const char* socialID, const std::string& url) {
    if (_tracker) _tracker->linkToSocial(socialID);
    if (!platform::isWebAddress(url)) {
        _logger->error("Refused to open a page that is not a web address: " + url);
        return;
    }
    if (!_urlOpener || !_urlOpener->open(url)) _logger->warning("Couldn't open the page " + url);
}

// Joins the records in _list order, which restore takes over when the text is loaded. The result
// refers to the cached text, which a later rebuild overwrites.
const std::string& AchievementsData::dataToSave() {
    if (!_stale) return _savedText;
    _savedText.clear();
    for (const auto& achievement : _list) {
        // Empty text marks the first record, which works because serialize never returns an empty
        // string.
        if (!_savedText.empty()) _savedText += RECORD_SEPARATOR;
        _savedText += achievement->serialize();
    }
    // A flag left up would make the next offer mark the text stale without new progress.
    for (const auto& [id, achievement] : _byId) achievement->clearChanged();
    _stale = false;
    return _savedText;
}

}  // namespace quintavo
