#pragma once

#include "game/base/model/soundmanager/ISoundManager.hpp"

namespace quintavo {

// The key under which the game's sound service is injected.
class ISoundManagerMenus : public virtual game::ISoundManager {};

}  // namespace quintavo
