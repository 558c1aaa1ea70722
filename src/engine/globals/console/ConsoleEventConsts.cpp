/*
 * Constructing the holder of event ids throws; its constants are static.
 */
#include "engine/globals/console/ConsoleEventConsts.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

ConsoleEventConsts::ConsoleEventConsts() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
