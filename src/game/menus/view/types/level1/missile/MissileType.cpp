#include "game/menus/view/types/level1/missile/MissileType.hpp"

#include <string>

#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

// Indexed by type id; the rock, the centre and the rainbow have no colour of their own.
constexpr std::array<uint32_t, 17> COLORS{
    0xFE00EB, 0xEE0004, 0x4BB800, 0xFCCB00, 0x0050FF, 0x9522C8,  // plus marbles 0 to 5
    0xFCCB00, 0x515151, 0x000000,                                // radius, bomb, rainbow
    0x000000,                                                    // rock
    0xEE0004, 0x4BB800, 0xFCCB00, 0x0050FF, 0x9522C8, 0xFE00EB,  // normal marbles 10 to 15
    0x000000,                                                    // centre
};

// Pink is 0 as a plus marble and 15 as a normal one, so the twin is a table, not "id + 10".
constexpr std::array<int32_t, 6> NORMAL_OF_PLUS{MissileType::NORMAL_PINK,   MissileType::NORMAL_RED,
                                                MissileType::NORMAL_GREEN,  MissileType::NORMAL_YELLOW,
                                                MissileType::NORMAL_BLUE,   MissileType::NORMAL_PURPLE};

}  // namespace

MissileType::MissileType() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

bool MissileType::isPlusMissile(int32_t type) { return type >= PLUS_PINK && type <= PLUS_PURPLE; }

int32_t MissileType::getNormalFromPlus(int32_t missilePlusType) {
    if (!isPlusMissile(missilePlusType)) {
        throw KelvornError(KelvornError::DEFAULT,
                           "MissileType.getNormalFromPlus : type " + std::to_string(missilePlusType) + " unmanaged!!!");
    }
    return NORMAL_OF_PLUS[static_cast<size_t>(missilePlusType)];
}

bool MissileType::isPowerupMissile(int32_t type) { return type >= POWER_RADIUS && type <= POWER_RAINBOW; }

uint32_t MissileType::getMissileColor(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(COLORS.size())) return 0;
    return COLORS[static_cast<size_t>(type)];
}

}  // namespace quintavo
