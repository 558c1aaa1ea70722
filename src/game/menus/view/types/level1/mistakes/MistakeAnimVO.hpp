#pragma once

#include <cstdint>
#include <string>

namespace quintavo {

// One animation of the mistakes clip: a run of frames (counted from 0) and how long it lasts at
// the clip's frame rate.
struct MistakeAnimVO {
    static constexpr const char* ID_PREPARE = "prepare";
    static constexpr const char* ID_ENTER = "enter";

    std::string ID;
    int32_t startFrame = 0;
    int32_t endFrame = 0;
    double duration = 0;
};

}  // namespace quintavo
