/*
 * Makes constructing AntiAliasType throw, since the class holds only constants.
 */
#include "engine/gpu/consts/AntiAliasType.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

AntiAliasType::AntiAliasType() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
