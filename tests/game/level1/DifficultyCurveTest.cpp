/*
 * Checks the tables that set how hard each wave is, and the refusal to construct the classes that
 * hold them. The expected values are written out by wave, so a change to a formula shows up as the
 * wave where it first differs. The calls are static and take the level as an argument. Tutorial
 * mode is the exception: it is stored state and is set before the draw it affects.
 */
#include <gtest/gtest.h>

#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "LoggingFixture.hpp"

namespace quintavo {
namespace {

class DifficultyCurve : public test::LoggingFixture {};

TEST_F(DifficultyCurve, WavesOfAGameAfterTheTutorialsFirstStep) {
    struct Wave {
        int32_t level, rings, sites, colours, rocks, hitsPerPowerup;
    };
    // Wave 17 expects 9 rocks, and waves 18 and 40 both expect 10, which pins the cap as well as
    // the climb.
    const Wave waves[] = {
        {0, 1, 6, 2, 0, 5},    {1, 1, 6, 2, 0, 5},    {2, 2, 18, 2, 0, 6},   {3, 2, 18, 2, 0, 6},
        {4, 2, 18, 2, 0, 7},   {5, 3, 36, 3, 0, 7},   {6, 3, 36, 3, 0, 8},   {7, 3, 36, 3, 0, 8},
        {8, 4, 60, 3, 0, 9},   {9, 4, 60, 3, 1, 9},   {10, 4, 60, 4, 2, 10}, {11, 4, 60, 4, 3, 10},
        {12, 4, 60, 5, 4, 10}, {13, 4, 60, 5, 5, 10}, {14, 4, 60, 6, 6, 10}, {17, 4, 60, 6, 9, 10},
        {18, 4, 60, 6, 10, 10}, {40, 4, 60, 6, 10, 10},
    };
    for (const Wave& w : waves) {
        const int32_t rings = RoundData::GET_NUM_LINES(true, w.level);
        EXPECT_EQ(rings, w.rings) << "wave " << w.level;
        // The packing includes the centre site, which is not a place for a marble, so it is
        // subtracted: four rings give 61 points and 60 sites.
        EXPECT_EQ(CirclePacker::pack({0, 0}, rings, 10).size() - 1, static_cast<size_t>(w.sites)) << "wave " << w.level;
        EXPECT_EQ(RoundData::GET_NUM_MAX_OF_TYPES(w.level, 6, true), w.colours) << "wave " << w.level;
        EXPECT_EQ(RoundData::GET_NUM_ROCKS(w.level, w.sites), w.rocks) << "wave " << w.level;
        EXPECT_EQ(RoundData::GET_NUM_MISSILES_FOR_POWERUP(w.level), w.hitsPerPowerup) << "wave " << w.level;
    }
}

TEST_F(DifficultyCurve, BeforeTheTutorialsFirstStepEveryWaveHasTwoRingsAndTwoColours) {
    for (const int32_t level : {0, 5, 14, 30}) {
        EXPECT_EQ(RoundData::GET_NUM_LINES(false, level), 2);
        EXPECT_EQ(RoundData::GET_NUM_MAX_OF_TYPES(level, 6, false), 2);
    }
}

TEST_F(DifficultyCurve, PlusCountIsDrawnFromFiveToTenOutsideTheTutorial) {
    RoundData::setTutorialMode(true);
    EXPECT_EQ(RoundData::GET_NUM_BEFORE_PLUS(), 100000);
    RoundData::setTutorialMode(false);
    // randomInt(5, 10) rounds 5 + 5u: the ends are half as likely as the inner counts.
    const std::pair<double, int32_t> draws[] = {{0.0, 5}, {0.099, 5}, {0.1, 6}, {0.5, 8}, {0.899, 9}, {0.9, 10}};
    for (const auto& [u, count] : draws) {
        script({u});
        EXPECT_EQ(RoundData::GET_NUM_BEFORE_PLUS(), count) << u;
    }
}

TEST_F(DifficultyCurve, StaticHoldersCannotBeMade) {
    EXPECT_THROW(MissileType(), KelvornError);
    EXPECT_THROW(RoundData(), KelvornError);
    EXPECT_THROW(MissileTypeCreator(), KelvornError);
    EXPECT_THROW(CirclePacker(), KelvornError);
}

}  // namespace
}  // namespace quintavo
