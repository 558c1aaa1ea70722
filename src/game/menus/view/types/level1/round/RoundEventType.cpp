/*
 * Throws on construction, so the class serves only as constants.
 */
#include "game/menus/view/types/level1/round/RoundEventType.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

RoundEventType::RoundEventType() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
