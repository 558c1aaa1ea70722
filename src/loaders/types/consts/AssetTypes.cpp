/*
 * Its constructor throws, so no AssetTypes object can be made.
 */
#include "loaders/types/consts/AssetTypes.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

AssetTypes::AssetTypes() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
