#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {
constexpr const char* CURRENT_FRAME = "currentFrame";

// A frame number from the layout file: an integer from 0 up (pugixml keeps it within an int), so
// the distance between two of them is always an int.
int32_t readFrame(const pugi::xml_node& anim, const char* name) { return std::max(0, anim.attribute(name).as_int(0)); }
}  // namespace

MistakesManager::MistakesManager() : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    // Both lambdas look at _clip when called, so this one target keeps working after init swaps
    // the clip or destroy drops it.
    _frame->define(CURRENT_FRAME, [this] { return _clip ? _clip->currentFrame() : 0.0; },
                   [this](double frame) { showFrame(frame); });
}

void MistakesManager::init(std::shared_ptr<platform::MovieClip> clip, const pugi::xml_node& mistakes) {
    // An animation left over from the previous game would otherwise go on playing on the new clip.
    _clock.purge();
    _clip = std::move(clip);
    _clip->setTouchable(false);
    const double frameRate = _clip->fps();
    _anims.clear();
    for (const auto& anim : mistakes.child("anims").children("anim")) {
        MistakeAnimVO vo;
        vo.ID = anim.attribute("id").as_string();
        vo.startFrame = readFrame(anim, "startFrame");
        vo.endFrame = readFrame(anim, "endFrame");
        vo.duration = std::abs(vo.endFrame - vo.startFrame) / frameRate;
        _anims[vo.ID] = vo;  // a later id replaces an earlier one
    }
    _numMistakes = 0;
    _maxMistakes = mistakes.attribute("maxMistakes").as_int(0);
    _maxMistakesReached = false;
    const auto prepare = _anims.find(MistakeAnimVO::ID_PREPARE);
    if (prepare != _anims.end()) {
        showFrame(prepare->second.endFrame);
    } else {
        _logger->warning("no clip animation " + std::string(MistakeAnimVO::ID_PREPARE));
    }
}

double MistakesManager::add() {
    if (_maxMistakesReached) return 0;
    ++_numMistakes;
    // With a maximum of 3, the third call sets the flag and still plays mistake3; further calls
    // return 0 until playResetAnim or init clears it.
    if (_numMistakes == _maxMistakes) _maxMistakesReached = true;
    return playAnim("mistake" + std::to_string(_numMistakes));
}

double MistakesManager::playResetAnim() {
    _numMistakes = 0;
    _maxMistakesReached = false;
    return playAnim(MistakeAnimVO::ID_ENTER);
}

double MistakesManager::playAnim(const std::string& id) {
    if (!_clip) return 0;
    // A run still in progress would go on writing the frame against the new one.
    _clock.purge();
    const auto found = _anims.find(id);
    if (found == _anims.end()) {
        _logger->warning("no clip animation " + id);
        return 0;
    }
    const MistakeAnimVO& vo = found->second;
    showFrame(vo.startFrame);
    _clock.tween(_frame, vo.duration)->animate(CURRENT_FRAME, vo.endFrame);
    return vo.duration;
}

void MistakesManager::showFrame(double frame) {
    if (!_clip) return;
    // The fraction is cut, not rounded: 4.9 still shows frame 4.
    const double whole = std::clamp(std::trunc(frame), 0.0, static_cast<double>(_clip->numFrames() - 1));
    _clip->setCurrentFrame(static_cast<int>(whole));
}

void MistakesManager::destroy() {
    _clock.purge();
    _clip.reset();
    _anims.clear();
}

}  // namespace quintavo
