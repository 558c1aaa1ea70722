/*
 * Throws on construction; the list templates live in the header.
 */
#include "helpers/ArrayHelpers.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

ArrayHelpers::ArrayHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
