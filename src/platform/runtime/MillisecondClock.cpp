/*
 * Reads SDL's 64-bit tick count, which does not wrap after about 49 days as a 32-bit one would.
 */
#include "platform/runtime/MillisecondClock.hpp"

#include <SDL.h>

namespace quintavo::platform {

uint64_t MillisecondClock::now() { return SDL_GetTicks64(); }

}  // namespace quintavo::platform
