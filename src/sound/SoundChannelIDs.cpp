/*
 * Makes an attempt to construct the class of channel constants throw.
 */
#include "sound/SoundChannelIDs.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

SoundChannelIDs::SoundChannelIDs() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
