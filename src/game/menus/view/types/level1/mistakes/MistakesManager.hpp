#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/menus/view/types/level1/mistakes/IMistakesManager.hpp"
#include "game/menus/view/types/level1/mistakes/MistakeAnimVO.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

class MistakesManager final : public IMistakesManager {
public:
    MistakesManager();

    void init(std::shared_ptr<IMistakesClipView> clip, const pugi::xml_node& mistakes) override;
    double add() override;
    double playResetAnim() override;
    bool maxMistakesReached() const override { return _maxMistakesReached; }
    void advanceTime(double time) override;
    // Stops the clock and forgets the clip and the table.
    void destroy() override;

    int32_t numMistakes() const { return _numMistakes; }
    int32_t maxMistakes() const { return _maxMistakes; }

private:
    // The animation's duration, or 0 when the layout file lacks it.
    double playAnim(const std::string& id);

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<IMistakesClipView> _clip;
    std::map<std::string, MistakeAnimVO> _anims;
    int32_t _numMistakes = 0;
    int32_t _maxMistakes = 0;
    bool _maxMistakesReached = false;
};

}  // namespace quintavo
