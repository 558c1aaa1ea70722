#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"

#include <cstdlib>

#include "loggers/LoggerFactory.hpp"

namespace quintavo {

MistakesManager::MistakesManager() : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

void MistakesManager::init(std::shared_ptr<IMistakesClipView> clip, const pugi::xml_node& mistakes) {
    _clip = std::move(clip);
    _clip->setTouchable(false);
    const double frameRate = _clip->frameRate();
    _anims.clear();
    for (const auto& anim : mistakes.child("anims").children("anim")) {
        MistakeAnimVO vo;
        vo.ID = anim.attribute("id").as_string();
        vo.startFrame = anim.attribute("startFrame").as_int(0);
        vo.endFrame = anim.attribute("endFrame").as_int(0);
        vo.duration = frameRate > 0 ? std::abs(vo.endFrame - vo.startFrame) / frameRate : 0;
        _anims[vo.ID] = vo;  // a later id replaces an earlier one
    }
    _numMistakes = 0;
    _maxMistakes = mistakes.attribute("maxMistakes").as_int(0);
    _maxMistakesReached = false;
    const auto prepare = _anims.find(MistakeAnimVO::ID_PREPARE);
    if (prepare != _anims.end()) {
        _clip->showFrame(prepare->second.endFrame);
    } else {
        _logger->warning("no clip animation " + std::string(MistakeAnimVO::ID_PREPARE));
    }
}

double MistakesManager::add() {
    if (_maxMistakesReached) return 0;
    ++_numMistakes;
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
    _clip->stopAll();
    const auto found = _anims.find(id);
    if (found == _anims.end()) {
        _logger->warning("no clip animation " + id);
        return 0;
    }
    const MistakeAnimVO& vo = found->second;
    _clip->playFrames(vo.startFrame, vo.endFrame, vo.duration);
    return vo.duration;
}

void MistakesManager::advanceTime(double time) {
    if (_clip) _clip->advance(time);
}

void MistakesManager::destroy() {
    if (_clip) _clip->stopAll();
    _clip.reset();
    _anims.clear();
}

}  // namespace quintavo
