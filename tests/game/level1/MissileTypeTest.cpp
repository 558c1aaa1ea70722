/*
 * Checks the static lookups that turn a marble id into its kind, its colour and its normal twin,
 * using tables of ids with the expected answers.
 */
#include "game/menus/view/types/level1/missile/MissileType.hpp"

#include <gtest/gtest.h>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

// The ids run from one below the valid range to one above it, -1 to 17, and unknown ids answer
// false and 0 without an error. A colour does not identify a marble: 0xFCCB00 belongs to 3, 6 and
// 12.
TEST(MissileType, KindsColoursAndTwinsById) {
    struct Case {
        int32_t id;
        bool plus;
        bool powerup;
        uint32_t colour;
    };
    const Case cases[] = {
        {-1, false, false, 0},       {0, true, false, 0xFE00EB},  {1, true, false, 0xEE0004},
        {2, true, false, 0x4BB800},  {3, true, false, 0xFCCB00},  {4, true, false, 0x0050FF},
        {5, true, false, 0x9522C8},  {6, false, true, 0xFCCB00},  {7, false, true, 0x515151},
        {8, false, true, 0},         {9, false, false, 0},        {10, false, false, 0xEE0004},
        {11, false, false, 0x4BB800}, {12, false, false, 0xFCCB00}, {13, false, false, 0x0050FF},
        {14, false, false, 0x9522C8}, {15, false, false, 0xFE00EB}, {16, false, false, 0},
        {17, false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissileType::isPlusMissile(c.id), c.plus) << c.id;
        EXPECT_EQ(MissileType::isPowerupMissile(c.id), c.powerup) << c.id;
        EXPECT_EQ(MissileType::getMissileColor(c.id), c.colour) << c.id;
    }
}

TEST(MissileType, EveryPlusMarbleHasTheNormalTwinOfItsColour) {
    // The twin is not a fixed offset: 1 to 5 map to the id plus 9, but 0 maps to 15.
    const std::pair<int32_t, int32_t> twins[] = {{0, 15}, {1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}};
    for (const auto& [plus, normal] : twins) {
        EXPECT_EQ(MissileType::getNormalFromPlus(plus), normal);
        EXPECT_EQ(MissileType::getMissileColor(plus), MissileType::getMissileColor(normal));
    }
    // Normal marbles throw too, so callers must test isPlusMissile first.
    for (const int32_t notPlus : {-1, 6, 10, 15, 16}) EXPECT_THROW(MissileType::getNormalFromPlus(notPlus), KelvornError);
}

}  // namespace
}  // namespace quintavo
