#pragma once

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "game/menus/view/types/level1/score/IScoreView.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// The game's score, counted up on the HUD with the hit and combine sounds. advanceTime stands for
// the animation clock's advance.
class IScoreManager : public IDestroyable {
public:
    // The layout file's `score` element holds the count-up and pulse tuning.
    virtual void init(std::shared_ptr<IScoreView> scoreTxt, const pugi::xml_node& score) = 0;
    // powerupPlayedSound: a power-up effect has just played its own sound.
    virtual void add(int32_t points, bool powerupPlayedSound) = 0;
    virtual int32_t score() const = 0;
    virtual void setMultiplier(double multiplier) = 0;
    virtual void advanceTime(double time) = 0;
};

}  // namespace quintavo
