/*
 * Serves the marble contact event names as one list, built on the first call and then shared by
 * reference; constructing the class throws.
 */
#include "game/menus/view/types/level1/missile/MissileViewEvent.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

MissileViewEvent::MissileViewEvent() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

const std::vector<std::string>& MissileViewEvent::getAll() {
    static const std::vector<std::string> all{HIT_NORMAL_OR_UP_WALL, HIT_OTHER_MISSILE};
    return all;
}

}  // namespace quintavo
