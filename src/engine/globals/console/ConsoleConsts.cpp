/*
 * The constants class cannot be instantiated, because its constructor throws.
 */
#include "engine/globals/console/ConsoleConsts.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

ConsoleConsts::ConsoleConsts() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
