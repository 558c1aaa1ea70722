/*
 * Its constructor throws, so no DictionaryHelpers object can be made.
 */
#include "helpers/DictionaryHelpers.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

DictionaryHelpers::DictionaryHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
