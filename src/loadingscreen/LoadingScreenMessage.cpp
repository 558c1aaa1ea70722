/*
 * Stops the constants class from being instantiated: its constructor throws KelvornError.
 */
#include "loadingscreen/LoadingScreenMessage.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

LoadingScreenMessage::LoadingScreenMessage() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
