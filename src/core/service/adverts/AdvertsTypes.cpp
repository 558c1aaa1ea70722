/*
 * Throws from the constructor, so no AdvertsTypes object can be created.
 */
#include "core/service/adverts/AdvertsTypes.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

AdvertsTypes::AdvertsTypes() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
