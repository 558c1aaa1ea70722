#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/menus/view/types/level1/mistakes/IMistakesManager.hpp"
#include "game/menus/view/types/level1/mistakes/MistakeAnimVO.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/animation/PropertyTarget.hpp"

namespace quintavo {

// Plays the clip's animations by tweening its current frame on the manager's own clock.
class MistakesManager final : public IMistakesManager {
public:
    MistakesManager();

    void init(std::shared_ptr<platform::MovieClip> clip, const pugi::xml_node& mistakes) override;
    double add() override;
    double playResetAnim() override;
    bool maxMistakesReached() const override { return _maxMistakesReached; }
    void advanceTime(double time) override { _clock.advanceTime(time); }
    // Stops the clock and forgets the clip and the table.
    void destroy() override;

    int32_t numMistakes() const { return _numMistakes; }
    int32_t maxMistakes() const { return _maxMistakes; }

private:
    // The animation's duration, or 0 when the layout file lacks it.
    double playAnim(const std::string& id);
    // The clip shows whole frames; a frame the clip does not have shows its nearest end.
    void showFrame(double frame);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<platform::MovieClip> _clip;
    platform::AnimationClock _clock;
    // The tween target of the clip's current frame.
    std::shared_ptr<platform::PropertyTarget> _frame = std::make_shared<platform::PropertyTarget>();
    std::map<std::string, MistakeAnimVO> _anims;
    int32_t _numMistakes = 0;
    int32_t _maxMistakes = 0;
    bool _maxMistakesReached = false;
};

}  // namespace quintavo
