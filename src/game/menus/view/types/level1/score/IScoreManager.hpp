#pragma once

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/display/TextField.hpp"

namespace quintavo {

// The game's score, counted up on the HUD with the hit and combine sounds. Advanced by the wave's
// clock.
class IScoreManager : public IDestroyable, public platform::IAdvanceable {
public:
    // The HUD's score text field; the layout file's `score` element holds the count-up and pulse tuning.
    virtual void init(std::shared_ptr<platform::TextField> scoreTxt, const pugi::xml_node& score) = 0;
    // powerupPlayedSound: a power-up effect has just played its own sound.
    virtual void add(int32_t points, bool powerupPlayedSound) = 0;
    virtual int32_t score() const = 0;
    virtual void setMultiplier(double multiplier) = 0;
};

}  // namespace quintavo
