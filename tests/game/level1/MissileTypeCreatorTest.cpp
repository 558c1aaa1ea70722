/*
 * Checks how marble types are drawn for a level's cluster, for single marbles and for powerups.
 * The state under test is static and outlives a test, so the fixture puts the game back to its
 * start before a test draws. A test then usually calls initialize for a level, scripts the random
 * source with chosen values of u and compares the types that come out. The scripts depend on the
 * exact number of draws: one draw more or fewer in the creator shifts the later values to other
 * marbles. Where a rule has to hold for arbitrary draws, the source is seeded instead.
 */
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LoggingFixture.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"

namespace quintavo {
namespace {

using Types = std::vector<int32_t>;

// randomInt(0, n - 1) rounds u(n - 1): with two colours, u below 0.5 picks the first.
constexpr double FIRST_OF_TWO = 0.2;
constexpr double SECOND_OF_TWO = 0.7;

class MissileTypeCreatorTest : public test::LoggingFixture {
protected:
    // The base goes first: it installs the log recorder and seeds the random source, so the game
    // state below is set up with both in place.
    void SetUp() override {
        LoggingFixture::SetUp();
        startGame(false);
    }
    // Static state left by the previous test would leak in without this. The mode is set before
    // the reset because leaving the tutorial can itself draw a plus count; the tests that script a
    // count as their first value need none to be pending. Tutorial tests call it a second time to
    // replace the normal game from SetUp.
    static void startGame(bool tutorialMode) {
        RoundData::setTutorialMode(tutorialMode);
        RoundData::level = -1;
        MissileTypeCreator::reset();
    }
    // Gives a reference to the creator's own list, so tests that go on drawing keep a copy of the
    // set or of its entries.
    static const Types& colours() { return MissileTypeCreator::currentNormals(); }
    static size_t count(const Types& types, int32_t type) {
        return static_cast<size_t>(std::count(types.begin(), types.end(), type));
    }
};

// The normal and plus lists are shuffled in place with the same swaps, so index i names the same
// colour in both. The order carries over from level to level, which is why the copies are taken
// afresh inside the loop. With swap index 0 throughout, entries 0 1 2 3 4 5 end as 5 0 1 2 3 4,
// hence the comparison with the old entry 5.
TEST_F(MissileTypeCreatorTest, WavesColourSetIsTheHeadOfBothListsPermutedAlike) {
    for (int32_t level = 0; level < 20; ++level) {
        const auto normalsBefore = MissileType::ALL_NORMALS;
        const auto plusBefore = MissileType::ALL_PLUS;
        // Every index 0 swaps each entry with the first one: the last entry comes to the front.
        script({}, 0.0);
        MissileTypeCreator::initialize(level, true);
        EXPECT_EQ(MissileType::ALL_NORMALS[0], normalsBefore[5]);
        EXPECT_EQ(MissileType::ALL_PLUS[0], plusBefore[5]);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(MissileType::getNormalFromPlus(MissileType::ALL_PLUS[i]), MissileType::ALL_NORMALS[i]);
        }
        // The wave uses only the first n entries of the permuted lists, so a colour set is a
        // prefix and needs no shuffle of its own.
        const auto n = static_cast<size_t>(RoundData::GET_NUM_MAX_OF_TYPES(level, 6, true));
        EXPECT_EQ(colours(), Types(MissileType::ALL_NORMALS.begin(), MissileType::ALL_NORMALS.begin() + n));
        EXPECT_EQ(MissileTypeCreator::currentPlus(), Types(MissileType::ALL_PLUS.begin(), MissileType::ALL_PLUS.begin() + n));
        // Seeding has to end the script as well, otherwise the rest value 0.0 would repeat the
        // fixed permutation checked above.
        RandomSource::global().seed(static_cast<uint64_t>(level));
        MissileTypeCreator::initialize(level, true);  // a random permutation keeps the pairs too
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(MissileType::getNormalFromPlus(MissileType::ALL_PLUS[i]), MissileType::ALL_NORMALS[i]);
        }
    }
}

TEST_F(MissileTypeCreatorTest, FirstWavesPutTwoMarblesOfOneColourBesideEachOtherAndTheOtherColourAround) {
    MissileTypeCreator::initialize(0, true);
    const int32_t a = colours()[0];
    const int32_t b = colours()[1];
    // A, then B drawn again while it equals A.
    script({FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, SECOND_OF_TWO});
    // The old entry 99 must not survive: the result replaces the contents of the list instead of
    // being appended.
    Types types{99};
    MissileTypeCreator::getNormalRandomBulk(0, 6, types, true);
    EXPECT_EQ(types, (Types{a, a, b, b, b, b}));

    // Back to seeded draws. Under the script's rest value of 0.0 B would equal A for ever and the
    // redraw would not end.
    RandomSource::global().seed(7);
    for (int run = 0; run < 50; ++run) {
        MissileTypeCreator::getNormalRandomBulk(1, 6, types, true);
        ASSERT_EQ(types.size(), 6u);
        EXPECT_EQ(types[0], types[1]);
        EXPECT_NE(types[1], types[2]);
        EXPECT_EQ(count(types, types[2]), 4u);
    }
}

// The 18 sites are split into 6 inner ones of the first colour and 12 outer ones of the second.
// The single marbles then come as second, first, first; the repeated first shows that this queue
// wins over the second argument, which otherwise asks for a colour different from the last.
TEST_F(MissileTypeCreatorTest, TutorialClusterIsOneColourInsideAndTheOtherOutsideWithTheQueueMatchingIt) {
    startGame(true);
    MissileTypeCreator::initialize(0, false);
    ASSERT_EQ(colours().size(), 2u);
    const int32_t first = colours()[0];
    const int32_t second = colours()[1];
    Types types;
    MissileTypeCreator::getNormalRandomBulk(0, 18, types, false);
    EXPECT_EQ(types, (Types{first, first, first, first, first, first, second, second, second, second, second, second,
                            second, second, second, second, second, second}));
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, false), second);
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, false), first);
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, false), first);
}

// A pass takes one draw per site. The first 36 draws give a single colour, so the whole pass is
// thrown away and the next 36 are used; keeping part of the first pass would break the i % 3
// pattern.
TEST_F(MissileTypeCreatorTest, ClusterIsDrawnAgainUntilEveryColourOfTheWaveIsInIt) {
    MissileTypeCreator::initialize(6, true);  // 3 colours on 36 sites
    ASSERT_EQ(colours().size(), 3u);
    // First pass: 36 times the first colour. Second pass: the three colours in turn.
    std::vector<double> draws(36, 0.0);
    // With three colours the index is u times 2, rounded: 0, 0.5 and 1.0 give 0, 1 and 2.
    for (int i = 0; i < 36; ++i) draws.push_back(i % 3 * 0.5);
    script(draws);
    Types types;
    MissileTypeCreator::getNormalRandomBulk(6, 36, types, true);
    ASSERT_EQ(types.size(), 36u);
    for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(types[i], colours()[i % 3]) << i;
}

// Levels count from 0, so the tenth wave is level 9. The draws are seeded, so the rules are
// checked over five clusters per level: the exact number of rocks, none on the inner sites, and at
// least one marble of each colour in the set.
TEST_F(MissileTypeCreatorTest, RocksStayOffTheInnerSitesFromTheTenthWave) {
    for (int32_t level = 9; level <= 22; ++level) {
        MissileTypeCreator::initialize(level, true);
        const int32_t rocks = RoundData::GET_NUM_ROCKS(level, 60);
        // The cast cuts the fraction off. With 2 rocks, for example, 58 / 3.9 is 14.87, so sites 0
        // to 13 must be free of rocks.
        const auto innerFree = static_cast<size_t>((60 - rocks) / 3.9);
        for (int run = 0; run < 5; ++run) {
            Types types;
            MissileTypeCreator::getNormalRandomBulk(level, 60, types, true);
            ASSERT_EQ(types.size(), 60u) << "level " << level;
            EXPECT_EQ(count(types, MissileType::ROCK), static_cast<size_t>(rocks)) << "level " << level;
            for (size_t i = 0; i < innerFree; ++i) EXPECT_NE(types[i], MissileType::ROCK) << "level " << level;
            for (const int32_t colour : colours()) EXPECT_GE(count(types, colour), 1u) << "level " << level;
        }
    }
}

// Two of the five sites go to rocks, which leaves 3 for 4 colours. Redrawing until all colours
// appear could never succeed, so the case is caught beforehand, logged, and answered with an empty
// list even though the caller's list held entries.
TEST_F(MissileTypeCreatorTest, ClusterThatCannotHoldEveryColourGivesNoTypesInsteadOfDrawingForEver) {
    MissileTypeCreator::initialize(10, true);  // four colours, two rocks
    Types types{1, 2};
    EXPECT_TRUE(MissileTypeCreator::getNormalRandomBulk(10, 5, types, true).empty());
    EXPECT_TRUE(logged("[MissileTypeCreator] [ERROR] getNormalRandomBulk : cannot place 4 colours on 3 sites at level 10"));
}

// The count is drawn together with the first marble that needs one, so it takes the first value of
// the script. A count of 5 means four normal marbles and then the plus twin of whichever colour
// the fifth draw picks; afterwards the counter stands at NONE_COUNT until a new count is drawn.
TEST_F(MissileTypeCreatorTest, PlusMarbleIsTheKthCountedDrawAndPenaltyDrawsNeitherCountNorBecomeOne) {
    MissileTypeCreator::initialize(2, true);
    const Types set = colours();
    // Count 5 (u = 0), then colour draws; the fifth counted draw is the plus twin at index 1.
    script({0.0, FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, SECOND_OF_TWO});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, false, true), set[0]) << i;
    const int32_t plus = MissileTypeCreator::getNormalRandom(false, false, true);
    EXPECT_EQ(plus, MissileTypeCreator::currentPlus()[1]);
    EXPECT_EQ(MissileType::getNormalFromPlus(plus), set[1]);
    EXPECT_TRUE(logged("[MissileTypeCreator] [DEBUG] -------------------------- getNormalRandom( - _numBeforePlus = "
                       "-2147483648"));
    EXPECT_EQ(MissileTypeCreator::numBeforePlus(), MissileTypeCreator::NONE_COUNT);

    // A new count of 6 (u = 0.1); with one counted draw left, a penalty draw changes nothing.
    script({0.1, FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, FIRST_OF_TWO, SECOND_OF_TWO},
           FIRST_OF_TWO);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(MissileType::isPlusMissile(MissileTypeCreator::getNormalRandom(false, false, true)));
    EXPECT_EQ(MissileTypeCreator::numBeforePlus(), 1);
    // The last marble was set[0], so the penalty draw refuses one 0.2 and takes the 0.7. The
    // counter stays at 1, and the next counted draw becomes the plus marble from the script's rest
    // value.
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(true, true, true), set[1]);  // differs from the last one
    EXPECT_EQ(MissileTypeCreator::numBeforePlus(), 1);
    EXPECT_TRUE(MissileType::isPlusMissile(MissileTypeCreator::getNormalRandom(false, false, true)));
}

// In the tutorial the counter starts at 100000, far above the draws made here, and still goes down
// by one per draw. Leaving the tutorial replaces it with a real count: u = 0.5 gives 8.
TEST_F(MissileTypeCreatorTest, NoPlusMarbleDuringTheTutorialAndEndingItDrawsACount) {
    startGame(true);
    MissileTypeCreator::initialize(0, true);
    for (int i = 0; i < 2000; ++i) ASSERT_FALSE(MissileType::isPlusMissile(MissileTypeCreator::getNormalRandom(false, false, true)));
    EXPECT_EQ(MissileTypeCreator::numBeforePlus(), 100000 - 2000);
    script({0.5});
    RoundData::setTutorialMode(false);
    EXPECT_EQ(MissileTypeCreator::numBeforePlus(), 8);
    // A count already drawn outside the tutorial is kept.
    RoundData::setTutorialMode(false);
    // A second count would be drawn from the rest value 0.0 instead of 0.5, so a redraw would show
    // here.
    EXPECT_EQ(MissileTypeCreator::numBeforePlus(), 8);
}

// The leading 0.0 is used up by the plus count of 5, which keeps these three draws clear of a plus
// marble.
TEST_F(MissileTypeCreatorTest, NextMarbleDiffersFromTheLastWheneverTheSetHasAnother) {
    MissileTypeCreator::initialize(0, true);
    const Types set = colours();
    script({0.0, FIRST_OF_TWO});
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, true), set[0]);
    script({FIRST_OF_TWO, FIRST_OF_TWO, SECOND_OF_TWO});
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, true), set[1]);
    script({SECOND_OF_TWO});
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, false, true), set[1]);  // may repeat when not asked
}

// Only ids of normal marbles, 10 to 15, count as colours; 16, 9 and 8 in the cluster add nothing.
// The set is compared without order, but both lists must still match index by index after colours
// are dropped.
TEST_F(MissileTypeCreatorTest, ColourSetFollowsTheClusterAndKeepsOneColourWhenNoneIsLeft) {
    MissileTypeCreator::initialize(14, true);
    MissileTypeCreator::onLevelMissilesChanged({16, MissileType::NORMAL_BLUE, 9, MissileType::NORMAL_RED, 8});
    EXPECT_EQ(std::set<int32_t>(colours().begin(), colours().end()),
              (std::set<int32_t>{MissileType::NORMAL_BLUE, MissileType::NORMAL_RED}));
    for (size_t i = 0; i < colours().size(); ++i) {
        EXPECT_EQ(MissileType::getNormalFromPlus(MissileTypeCreator::currentPlus()[i]), colours()[i]);
    }
    MissileTypeCreator::initialize(14, true);
    const int32_t first = colours()[0];
    MissileTypeCreator::onLevelMissilesChanged({16, 9, 8});
    EXPECT_EQ(colours(), Types{first});
    EXPECT_EQ(MissileTypeCreator::currentPlus().size(), 1u);
    script({}, 0.9);
    // With one colour left no draw can differ from the last, so the demand for another colour has
    // to be waived.
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, true), first);  // no endless redraw
    EXPECT_EQ(MissileTypeCreator::getNormalRandom(false, true, true), first);
}

// The first three powerups come in a fixed order and use no draw, so the script starts with the
// fourth. After that a draw is repeated while it equals the last type, or while it gives 8 and the
// gate is closed. Handing out 8 closes the gate.
TEST_F(MissileTypeCreatorTest, PowerupsComeAsBombRadiusRainbowThenNeverTwiceInARow) {
    // randomInt(6, 8): u below 0.25 gives 6, below 0.75 gives 7, else 8.
    script({0.9, 0.5, 0.5, 0.9, 0.1, 0.1, 0.5});
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 7);
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 6);
    EXPECT_TRUE(MissileTypeCreator::rainbowCanBeUsed);
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 8);
    EXPECT_FALSE(MissileTypeCreator::rainbowCanBeUsed);
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 7);  // 8 refused by the closed gate, then 7
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 6);  // 7 repeats, 8 refused, then 6
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 7);  // 6 repeats, then 7
    MissileTypeCreator::rainbowCanBeUsed = true;
    script({0.9});
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 8);
    EXPECT_FALSE(MissileTypeCreator::rainbowCanBeUsed);

    RandomSource::global().seed(3);
    // The call just above returned 8, so this is the true last type. With 8 shut out and repeats
    // refused, the loop can only alternate between 6 and 7.
    int32_t last = 8;
    for (int i = 0; i < 300; ++i) {
        const int32_t type = MissileTypeCreator::getPowerRandom();
        EXPECT_NE(type, last);
        EXPECT_NE(type, MissileType::POWER_RAINBOW);  // the gate stays closed
        last = type;
    }
    MissileTypeCreator::reset();
    EXPECT_TRUE(MissileTypeCreator::rainbowCanBeUsed);
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), 7);
}

// Three calls run through the fixed opening, whose third powerup is the rainbow that closes the
// gate. A bomb lost on the walls must not open it.
TEST_F(MissileTypeCreatorTest, RainbowThatDiesOnTheWallsOpensTheGateAgain) {
    for (int i = 0; i < 3; ++i) MissileTypeCreator::getPowerRandom();
    ASSERT_FALSE(MissileTypeCreator::rainbowCanBeUsed);
    MissileTypeCreator::onMissileDiedOnWalls(MissileType::POWER_BOMB);
    EXPECT_FALSE(MissileTypeCreator::rainbowCanBeUsed);
    MissileTypeCreator::onMissileDiedOnWalls(MissileType::POWER_RAINBOW);
    EXPECT_TRUE(MissileTypeCreator::rainbowCanBeUsed);
}

}  // namespace
}  // namespace quintavo
