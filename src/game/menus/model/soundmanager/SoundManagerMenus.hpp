#pragma once

#include "game/base/model/soundmanager/SoundManagerBase.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"

namespace quintavo {

// The app's one sound service, filled from the "menus" module's sounds.
class SoundManagerMenus final : public SoundManagerBase, public ISoundManagerMenus {};

}  // namespace quintavo
