#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace quintavo {

// The drawing of marble types: the colour set of a wave, the next marble of the queue (with a
// plus marble every few draws), the types of the cluster a wave starts with, and the order of
// the power-ups. Its state is process-wide; reset() brings back the start of a game.
class MissileTypeCreator final {
public:
    MissileTypeCreator();  // refuses: static members only

    // "None" in the drawing state: a value outside every type id and every count.
    static constexpr int32_t NONE_TYPE = std::numeric_limits<int32_t>::max();
    static constexpr int32_t NONE_COUNT = std::numeric_limits<int32_t>::min();

    // Start of a game: no plus count, no power-up handed out, rainbow gate open.
    static void reset();
    // The colour set of a wave.
    static void initialize(int32_t level, bool firstTutorialDone);
    // The colour set remade from the types present in the cluster after a hit; ids that are not
    // normal colours (centre, rock, power-ups) are skipped.
    static void onLevelMissilesChanged(const std::vector<int32_t>& newMissileTypes);
    // Draws the plus count anew when it stands at the tutorial's value.
    static void resetNumBeforePlus();
    // The next marble of the queue or a penalty marble. Throws NOT_INITIALIZED when no colour set
    // was ever made.
    static int32_t getNormalRandom(bool isMistake, bool differentThanLast, bool firstTutorialDone);
    // Exactly num types for the cluster's sites in ring order, appended to vect after emptying it.
    // Returns vect empty when the level's pattern cannot place every colour of the set.
    static std::vector<int32_t>& getNormalRandomBulk(int32_t level, int32_t num, std::vector<int32_t>& vect,
                                                     bool firstTutorialDone);
    // The next power-up for a slot.
    static int32_t getPowerRandom();
    // A marble that left the play without reaching the cluster (it died on the walls): a rainbow
    // no longer holds the gate closed.
    static void onMissileDiedOnWalls(int32_t type);

    // The rainbow gate: closed while a rainbow is in play.
    static inline bool rainbowCanBeUsed = true;

    // Read access for the play and its tests.
    static const std::vector<int32_t>& currentNormals() { return _currentNormals; }
    static const std::vector<int32_t>& currentPlus() { return _currentPlus; }
    static int32_t numBeforePlus() { return _numBeforePlus; }

    static constexpr int32_t TUTORIAL_FIRST_RING_SITES = 6;

private:
    static int32_t randomIndex();
    static int32_t randomNormal();
    static int32_t randomNormalOtherThan(int32_t type);
    static int32_t drawNormal(bool differentThanLast, bool firstTutorialDone);
    static int32_t getPlusRandom();
    static void fillByPattern(int32_t level, int32_t count, std::vector<int32_t>& vect);
    static bool holdsEveryColour(const std::vector<int32_t>& vect);
    static void addRocks(int32_t numRocks, std::vector<int32_t>& vect);
    static void requireColours();

    static inline std::vector<int32_t> _currentNormals;
    static inline std::vector<int32_t> _currentPlus;
    static inline int32_t _currentNUM = 0;
    static inline int32_t _lastNormalRandom = NONE_TYPE;
    static inline int32_t _lastPlusRandom = NONE_TYPE;
    static inline int32_t _numBeforePlus = NONE_COUNT;
    static inline int32_t _lastPowerRandom = NONE_TYPE;
    static inline int32_t _numPowerAdded = 0;
};

}  // namespace quintavo
