/*
 * Makes any construction throw, because the class holds only static references.
 */
#include "AppConsts.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

AppConsts::AppConsts() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
