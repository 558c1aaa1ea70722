/*
 * Answers each request for a sound with a null sound and a reason text, reading neither bytes nor
 * file.
 */
#include "platform/audio/SilentAudio.hpp"

namespace quintavo::platform {

namespace {
const std::string NO_DEVICE = "No audio device: the sound is left out";
}

AudioDecodeResult SilentAudio::decode(std::span<const uint8_t>) { return {nullptr, NO_DEVICE}; }

AudioDecodeResult SilentAudio::load(const std::string& path) { return {nullptr, NO_DEVICE + " (" + path + ")"}; }

}  // namespace quintavo::platform
