/*
 * Draws marble types from a small colour set shared by all callers. initialize() shuffles the
 * global normal and plus lists and takes the first few pairs as the set; onLevelMissilesChanged()
 * later remakes it from the colours it is given. Queue draws, cluster filling and plus draws pick
 * from that set, so it has to exist before them, while power-ups follow their own counter and
 * gate.
 */
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "helpers/ArrayHelpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

constexpr const char* LOGGER_NAME = "MissileTypeCreator";
// Cluster entries before this share of the colour entries lie on the inner rings and never hold a rock.
constexpr double ROCK_FREE_DIVISOR = 3.9;
// Above this the plus count is the tutorial's "never" value.
constexpr int32_t TUTORIAL_COUNT_LIMIT = 10000;
constexpr std::array<int32_t, 3> FIRST_POWERUPS{MissileType::POWER_BOMB, MissileType::POWER_RADIUS,
                                                MissileType::POWER_RAINBOW};

// Converting before subtracting keeps length 0 from wrapping to a huge unsigned number. Neither
// caller passes 0: the swap loop does not run on empty lists, and randomIndex() asks for at least
// 1.
int32_t randomIndexBelow(size_t length) { return MathHelpers::randomInt(0, static_cast<double>(length) - 1); }

// Permutes two lists of the same length with the same swaps, so entries at one index stay paired.
template <typename List>
void randomizeTheSame(List& vect1, List& vect2) {
    for (size_t i = 0; i < vect1.size(); ++i) {
        const auto j = static_cast<size_t>(randomIndexBelow(vect1.size()));
        std::swap(vect1[i], vect1[j]);
        std::swap(vect2[i], vect2[j]);
    }
}

}  // namespace

MissileTypeCreator::MissileTypeCreator() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

// The colour set and the last colours drawn stay; initialize() is what replaces those.
void MissileTypeCreator::reset() {
    _numBeforePlus = NONE_COUNT;
    _lastPowerRandom = NONE_TYPE;
    _numPowerAdded = 0;
    rainbowCanBeUsed = true;
}

void MissileTypeCreator::initialize(int32_t level, bool firstTutorialDone) {
    // Shuffled before the cut below, so the choice of colours can change from wave to wave, not
    // just their order. With n = 3 the set is the first three entries of each list, still paired.
    randomizeTheSame(MissileType::ALL_NORMALS, MissileType::ALL_PLUS);
    _lastNormalRandom = NONE_TYPE;
    _lastPlusRandom = NONE_TYPE;
    const auto n = static_cast<size_t>(std::clamp(
        RoundData::GET_NUM_MAX_OF_TYPES(level, static_cast<int32_t>(MissileType::ALL_NORMALS.size()), firstTutorialDone),
        0, static_cast<int32_t>(MissileType::ALL_NORMALS.size())));
    _currentNormals.assign(MissileType::ALL_NORMALS.begin(), MissileType::ALL_NORMALS.begin() + n);
    _currentPlus.assign(MissileType::ALL_PLUS.begin(), MissileType::ALL_PLUS.begin() + n);
    _currentNUM = static_cast<int32_t>(n);
}

void MissileTypeCreator::onLevelMissilesChanged(const std::vector<int32_t>& newMissileTypes) {
    std::vector<int32_t> normals;
    std::vector<int32_t> plus;
    // A type given twice is kept twice, which doubles its chance in later draws and counts twice
    // in _currentNUM.
    for (const int32_t type : newMissileTypes) {
        const auto* found = std::find(MissileType::ALL_NORMALS.begin(), MissileType::ALL_NORMALS.end(), type);
        if (found == MissileType::ALL_NORMALS.end()) continue;
        normals.push_back(type);
        plus.push_back(MissileType::ALL_PLUS[static_cast<size_t>(found - MissileType::ALL_NORMALS.begin())]);
    }
    if (!normals.empty()) {
        randomizeTheSame(normals, plus);
    } else if (!_currentNormals.empty()) {
        // A cluster without colours keeps the first colour, so a draw always has one to give.
        normals.push_back(_currentNormals.front());
        plus.push_back(_currentPlus.front());
    }
    _currentNormals = std::move(normals);
    _currentPlus = std::move(plus);
    _currentNUM = static_cast<int32_t>(_currentNormals.size());
}

void MissileTypeCreator::resetNumBeforePlus() {
    // NONE_COUNT is the smallest int32_t, so a count not yet drawn is left for getNormalRandom()
    // to draw.
    if (_numBeforePlus > TUTORIAL_COUNT_LIMIT) _numBeforePlus = RoundData::GET_NUM_BEFORE_PLUS();
}

int32_t MissileTypeCreator::getNormalRandom(bool isMistake, bool differentThanLast, bool firstTutorialDone) {
    requireColours();
    if (_numBeforePlus == NONE_COUNT) _numBeforePlus = RoundData::GET_NUM_BEFORE_PLUS();
    // Only queue draws use up the count; penalty marbles leave it alone and are never plus. A
    // count of 3 gives two normal marbles, then the third draw reaches 0 and becomes a plus.
    if (!isMistake) --_numBeforePlus;
    if (_numBeforePlus != 0 || isMistake) {
        _lastNormalRandom = drawNormal(differentThanLast, firstTutorialDone);
        return _lastNormalRandom;
    }
    _numBeforePlus = NONE_COUNT;
    LoggerFactory::getLogger(LOGGER_NAME)->debug("-------------------------- getNormalRandom( - _numBeforePlus = " +
                                                 std::to_string(_numBeforePlus));
    return getPlusRandom();
}

std::vector<int32_t>& MissileTypeCreator::getNormalRandomBulk(int32_t level, int32_t num, std::vector<int32_t>& vect,
                                                              bool firstTutorialDone) {
    requireColours();
    vect.clear();
    // The tutorial cluster is fixed: of 18 sites the first 6 get one colour and the other 12 the
    // next. With a one-colour set both are the same.
    if (!firstTutorialDone && level == 0) {
        const int32_t inner = _currentNormals.front();
        const int32_t outer = _currentNormals[std::min<size_t>(1, _currentNormals.size() - 1)];
        for (int32_t i = 0; i < num; ++i) vect.push_back(i < TUTORIAL_FIRST_RING_SITES ? inner : outer);
        return vect;
    }
    const int32_t numRocks = RoundData::GET_NUM_ROCKS(level, num);
    const int32_t numColours = num - numRocks;
    // The colour check could never pass, or the two-colour pattern could never find its second
    // colour: give back no types instead of drawing for ever, so the wave's set-up reports it.
    if (numColours < _currentNUM || (level <= 1 && _currentNUM < 2)) {
        LoggerFactory::getLogger(LOGGER_NAME)
            ->error("getNormalRandomBulk : cannot place " + std::to_string(_currentNUM) + " colours on " +
                    std::to_string(numColours) + " sites at level " + std::to_string(level));
        return vect;
    }
    // A random filling may miss a colour of the set, so the whole pattern is drawn again until
    // each one appears. Rocks go in afterwards, on the sites numColours left free for them.
    do {
        fillByPattern(level, numColours, vect);
    } while (!holdsEveryColour(vect));
    if (numRocks > 0) addRocks(numRocks, vect);
    return vect;
}

int32_t MissileTypeCreator::getPowerRandom() {
    int32_t type = 0;
    if (_numPowerAdded < static_cast<int32_t>(FIRST_POWERUPS.size())) {
        // The first three calls after reset() give bomb, radius and rainbow without asking the
        // gate.
        type = FIRST_POWERUPS[static_cast<size_t>(_numPowerAdded)];
    } else {
        do {
            type = MathHelpers::randomInt(MissileType::POWER_RADIUS, MissileType::POWER_RAINBOW);
            // While the gate is closed a rainbow is turned into the last type, which the loop
            // condition rejects: after a bomb, only the radius can then come out.
            if (!rainbowCanBeUsed && type == MissileType::POWER_RAINBOW) type = _lastPowerRandom;
        } while (type == _lastPowerRandom);
    }
    _lastPowerRandom = type;
    if (type == MissileType::POWER_RAINBOW) rainbowCanBeUsed = false;
    ++_numPowerAdded;
    return type;
}

void MissileTypeCreator::onMissileDiedOnWalls(int32_t type) {
    if (type == MissileType::POWER_RAINBOW) rainbowCanBeUsed = true;
}

void MissileTypeCreator::requireColours() {
    if (_currentNormals.empty()) {
        throw KelvornError(KelvornError::NOT_INITIALIZED, "MissileTypeCreator : no colour set was made");
    }
}

// One index range serves both lists because they are kept at equal length. The floor of 1 only
// keeps the range valid; an empty set is refused earlier by requireColours().
int32_t MissileTypeCreator::randomIndex() { return randomIndexBelow(static_cast<size_t>(std::max(_currentNUM, 1))); }

int32_t MissileTypeCreator::randomNormal() { return _currentNormals[static_cast<size_t>(randomIndex())]; }

int32_t MissileTypeCreator::randomNormalOtherThan(int32_t type) {
    // Without this check a set holding nothing but the given type would loop for ever; in that
    // case the type itself comes back.
    const bool another = std::any_of(_currentNormals.begin(), _currentNormals.end(),
                                     [type](int32_t colour) { return colour != type; });
    int32_t colour = randomNormal();
    while (another && colour == type) colour = randomNormal();
    return colour;
}

int32_t MissileTypeCreator::drawNormal(bool differentThanLast, bool firstTutorialDone) {
    if (!firstTutorialDone) {
        // The tutorial's fixed choice: its outer ring's colour first, then the inner ring's.
        if (_lastNormalRandom == NONE_TYPE) return _currentNormals[std::min<size_t>(1, _currentNormals.size() - 1)];
        return _currentNormals.front();
    }
    if (differentThanLast && _currentNUM != 1) return randomNormalOtherThan(_lastNormalRandom);
    return randomNormal();
}

int32_t MissileTypeCreator::getPlusRandom() {
    _lastPlusRandom = _currentPlus[static_cast<size_t>(randomIndex())];
    return _lastPlusRandom;
}

void MissileTypeCreator::fillByPattern(int32_t level, int32_t count, std::vector<int32_t>& vect) {
    vect.clear();
    // For 5 entries, levels up to 1 give a a b b b, levels 2 to 5 give a a and three free draws,
    // and higher levels give five free draws. A free draw may repeat a colour.
    if (level <= 1) {
        const int32_t a = randomNormal();
        const int32_t b = randomNormalOtherThan(a);
        for (int32_t i = 0; i < count; ++i) vect.push_back(i < 2 ? a : b);
    } else if (level <= 5) {
        const int32_t a = randomNormal();
        for (int32_t i = 0; i < count; ++i) vect.push_back(i < 2 ? a : randomNormal());
    } else {
        for (int32_t i = 0; i < count; ++i) vect.push_back(randomNormal());
    }
}

bool MissileTypeCreator::holdsEveryColour(const std::vector<int32_t>& vect) {
    return std::all_of(_currentNormals.begin(), _currentNormals.end(), [&vect](int32_t colour) {
        return std::find(vect.begin(), vect.end(), colour) != vect.end();
    });
}

void MissileTypeCreator::addRocks(int32_t numRocks, std::vector<int32_t>& vect) {
    // The share is truncated: of 36 colours the first 9 stay in place (36 / 3.9 = 9.23), and the
    // other 27 are shuffled with the rocks. Colours are moved, not replaced, so each one is still
    // present.
    const auto keep = static_cast<size_t>(static_cast<double>(vect.size()) / ROCK_FREE_DIVISOR);
    std::vector<int32_t> outer(vect.begin() + static_cast<std::ptrdiff_t>(keep), vect.end());
    vect.resize(keep);
    outer.insert(outer.end(), static_cast<size_t>(numRocks), MissileType::ROCK);
    ArrayHelpers::shuffle(outer);
    vect.insert(vect.end(), outer.begin(), outer.end());
}

}  // namespace quintavo
