#pragma once

#include <array>
#include <cstdint>

namespace quintavo {

// The sound manager's channels and how many of their sounds may play at once.
class SoundChannelIDs final {
public:
    SoundChannelIDs();  // refuses: constants only

    static constexpr const char* VOICE = "voice";
    static constexpr const char* SFX = "sfx";
    static constexpr const char* AMBIANCE = "ambiance";
    static constexpr int32_t VOICE_MAX_CHANNELS = 1;
    static constexpr int32_t SFX_MAX_CHANNELS = 5;
    static constexpr int32_t AMBIANCE_MAX_CHANNELS = 1;

    static constexpr std::array<const char*, 3> ALL_CHANNEL_IDS{VOICE, SFX, AMBIANCE};
    static constexpr std::array<int32_t, 3> MAX_CHANNELS{VOICE_MAX_CHANNELS, SFX_MAX_CHANNELS, AMBIANCE_MAX_CHANNELS};
};

}  // namespace quintavo
