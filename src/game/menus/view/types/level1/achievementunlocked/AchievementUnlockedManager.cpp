/*
 * Queues the ids of newly unlocked achievements and feeds them to a popup view one after another.
 * onMissileEvent() fills the queue and starts showNext() if nothing is on screen; after that the
 * view's completion callback calls showNext() again until the queue is empty. _shownId marks a
 * popup in progress: it gates both the start of the next one and the passing on of time.
 */
#include "game/menus/view/types/level1/achievementunlocked/AchievementUnlockedManager.hpp"

#include <algorithm>
#include <span>

#include "core/model/appdata/IAppData.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/types/level1/achievementunlocked/AchievementUnlockedView.hpp"
#include "helpers/MathHelpers.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

AchievementUnlockedManager::AchievementUnlockedManager(std::shared_ptr<ISoundManagerMenus> sounds,
                                                       std::shared_ptr<IAppData> appData,
                                                       std::shared_ptr<IAdverts> adverts)
    : _sounds(std::move(sounds)),
      _appData(std::move(appData)),
      _adverts(std::move(adverts)),
      _logger(LoggerFactory::getLogger("AchievementUnlockedManager")) {}

void AchievementUnlockedManager::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    // The old view is destroyed first, which drops its running tweens and its callback into this
    // manager.
    if (_view) _view->destroy();
    _shownId.reset();
    auto view = std::make_shared<AchievementUnlockedView>();
    view->init(std::move(container), [this] { showNext(); });
    _view = std::move(view);
}

void AchievementUnlockedManager::onRoundStarted() { _appData->achievements_onRoundStarted(); }

void AchievementUnlockedManager::onMissileEvent(int32_t missileLife, uint32_t missileShotType,
                                                const std::optional<std::vector<int32_t>>& missileClearedTypes) {
    // An absent list and an empty one both reach the rules as an empty span; the span only borrows
    // the caller's vector for the length of this call.
    const std::span<const int32_t> cleared =
        missileClearedTypes ? std::span<const int32_t>(*missileClearedTypes) : std::span<const int32_t>();
    const std::vector<std::string>& unlocked =
        _appData->achievements_onMissileEvent(missileLife, missileShotType, cleared);
    if (!unlocked.empty()) {
        std::string ids;
        for (const auto& id : unlocked) ids += (ids.empty() ? "" : ",") + id;
        _logger->debug("New achievement unlocked " + ids);
        _queue.insert(_queue.end(), unlocked.begin(), unlocked.end());
    }
    // This runs even when the shot unlocked nothing, so ids left over from an earlier game get
    // their popup now. While a popup is up, new ids just wait for its callback.
    if (!_shownId) showNext();
}

void AchievementUnlockedManager::advanceTime(double time) {
    if (_shownId && _view) _view->advanceTime(time);
}

void AchievementUnlockedManager::showNext() {
    // Cleared before the checks, so an empty queue or a missing view leaves the manager idle.
    // Without a view the queue stays untouched.
    _shownId.reset();
    if (!_view) return;
    while (!_queue.empty()) {
        std::string id = std::move(_queue.front());
        _queue.pop_front();
        const auto& list = _appData->achievements();
        const auto found = std::find_if(list.begin(), list.end(), [&id](const auto& vo) { return vo->ID() == id; });
        if (found == list.end()) {
            _logger->error("showNext() no achievement '" + id + "'");
            // An unknown id is used up and the loop goes on: with "a" unknown and "b" known, the
            // queue "a", "b" shows "b" straight away.
            continue;
        }
        _shownId = id;
        const IAchievementVO& vo = **found;
        _view->show(vo.frame(), vo.title(), vo.description(), _adverts->isShowingNow());
        _sounds->play({SOUND_ID});
        playVoice();
        return;
    }
}

void AchievementUnlockedManager::playVoice() {
    // A draw equal to the last voice is thrown away: after 2, another 2 is redrawn and a 3 is
    // kept. _lastVoice starts at 0, below the range, so the first draw stands. VOICE_COUNT has to
    // stay above 1 for the loop to end.
    int32_t voice = MathHelpers::randomInt(1, VOICE_COUNT);
    while (voice == _lastVoice) voice = MathHelpers::randomInt(1, VOICE_COUNT);
    _lastVoice = voice;
    _sounds->play({VOICE_PREFIX + std::to_string(voice)});
}

// _queue is kept, so ids not yet shown survive until a later init().
void AchievementUnlockedManager::destroy() {
    if (_view) _view->destroy();
    _view.reset();
    _shownId.reset();
}

}  // namespace quintavo
