/*
 * Starting the rainbow effect only asks the sound manager for `SOUND`.
 */
#include "game/menus/view/types/level1/animations/AnimationRainbow.hpp"

#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"

namespace quintavo {

void AnimationRainbow::start() { _sound->play({SOUND}); }

}  // namespace quintavo
