/*
 * Makes constructing Links throw, since the class holds only constants.
 */
#include "core/service/social/Links.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

Links::Links() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
