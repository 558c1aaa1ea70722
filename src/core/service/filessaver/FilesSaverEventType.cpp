/*
 * Throws KelvornError whenever the class is constructed, leaving only its constants usable.
 */
#include "core/service/filessaver/FilesSaverEventType.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

FilesSaverEventType::FilesSaverEventType() {
    throw KelvornError(KelvornError::DONT_INSTANCIATE);
}

}  // namespace quintavo
