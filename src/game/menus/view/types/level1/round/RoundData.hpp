#pragma once

#include <cstdint>

namespace quintavo {

// The difficulty curve of a game as functions of the wave index, the wave index itself and the
// tutorial switch. From wave index 18 on nothing rises any more.
class RoundData final {
public:
    RoundData();  // refuses: static members only

    // Rings of the cluster around its centre.
    static int32_t GET_NUM_LINES(bool tutorialFirstIsDone, int32_t level);
    // Colours of the wave; the caller passes the number of normal colours as maxTypes.
    static int32_t GET_NUM_MAX_OF_TYPES(int32_t level, int32_t maxTypes, bool tutorialFirstIsDone);
    // Rocks among the cluster's sites; the second argument plays no part.
    static int32_t GET_NUM_ROCKS(int32_t level, int32_t numMissilesUsed);
    // Scoring hits per power-up.
    static int32_t GET_NUM_MISSILES_FOR_POWERUP(int32_t level);
    // Draws up to and including the next plus marble: none while the tutorial runs.
    static int32_t GET_NUM_BEFORE_PLUS();

    static constexpr int32_t NUM_BEFORE_PLUS_IN_TUTORIAL = 100000;

    // The wave index of the current game: -1 before its first wave.
    static inline int32_t level = -1;

    static bool tutorialMode() { return _tutorialMode; }
    // Switching it off draws a pending tutorial-long plus count anew.
    static void setTutorialMode(bool value);

private:
    static inline bool _tutorialMode = true;
};

}  // namespace quintavo
