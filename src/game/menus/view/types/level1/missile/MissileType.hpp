#pragma once

#include <array>
#include <cstdint>

namespace quintavo {

// Marble type ids, their colours and the kind tests. A marble object holds its type as a signed
// integer in which -1 means "no type yet"; every test here answers false (or colour 0) for it.
class MissileType final {
public:
    MissileType();  // refuses: constants and static functions only

    static constexpr int32_t PLUS_PINK = 0;
    static constexpr int32_t PLUS_RED = 1;
    static constexpr int32_t PLUS_GREEN = 2;
    static constexpr int32_t PLUS_YELLOW = 3;
    static constexpr int32_t PLUS_BLUE = 4;
    static constexpr int32_t PLUS_PURPLE = 5;
    static constexpr int32_t POWER_RADIUS = 6;
    static constexpr int32_t POWER_BOMB = 7;
    static constexpr int32_t POWER_RAINBOW = 8;
    static constexpr int32_t ROCK = 9;
    static constexpr int32_t NORMAL_RED = 10;
    static constexpr int32_t NORMAL_GREEN = 11;
    static constexpr int32_t NORMAL_YELLOW = 12;
    static constexpr int32_t NORMAL_BLUE = 13;
    static constexpr int32_t NORMAL_PURPLE = 14;
    static constexpr int32_t NORMAL_PINK = 15;
    static constexpr int32_t CENTER = 16;

    // Entry i of ALL_PLUS is the plus twin of entry i of ALL_NORMALS. The wave's drawing permutes
    // both lists in place, always with the same permutation, so the pairing by index holds.
    static inline std::array<int32_t, 6> ALL_NORMALS{NORMAL_RED,  NORMAL_GREEN,  NORMAL_YELLOW,
                                                     NORMAL_BLUE, NORMAL_PURPLE, NORMAL_PINK};
    static inline std::array<int32_t, 6> ALL_PLUS{PLUS_RED,  PLUS_GREEN,  PLUS_YELLOW,
                                                  PLUS_BLUE, PLUS_PURPLE, PLUS_PINK};
    static constexpr std::array<int32_t, 3> ALL_POWERUPS{POWER_RADIUS, POWER_BOMB, POWER_RAINBOW};

    static bool isPlusMissile(int32_t type);
    // The normal twin of a plus id; any other id is a programming error and throws.
    static int32_t getNormalFromPlus(int32_t missilePlusType);
    static bool isPowerupMissile(int32_t type);
    // 24-bit RGB; 0 for the rock, the centre and every id without a colour.
    static uint32_t getMissileColor(int32_t type);
};

}  // namespace quintavo
