/*
 * Holds one marble's state: setType() derives the kind flags and base score from the id, and
 * setLife() decides death.
 */
#include "game/menus/view/types/level1/missile/MissileModel.hpp"

#include <algorithm>
#include <cmath>

#include "game/menus/view/types/level1/missile/MissileType.hpp"

namespace quintavo {

MissileModel::MissileModel(double radius) : _radius(radius) { reset(); }

void MissileModel::reset() {
    _changed = false;
    _type = -1;
    _externalType = -1;
    _speed = DEFAULT_SPEED;
    _life = DEFAULT_LIFE;
    _score = DEFAULT_SCORE_NORMAL;
    _isPlus = false;
    _isPowerup = false;
    _isDead = false;
}

void MissileModel::setType(int32_t type) {
    if (type == _type) {
        _changed = false;
        return;
    }
    _type = type;
    _externalType = type;
    _isPlus = MissileType::isPlusMissile(type);
    _isPowerup = MissileType::isPowerupMissile(type);
    _score = _isPowerup ? DEFAULT_SCORE_POWERUP : DEFAULT_SCORE_NORMAL;
    _changed = true;
}

void MissileModel::switchToNormal() { setType(MissileType::getNormalFromPlus(_type)); }

// Reports a change only when the marble dies: going from 8 to 7 lives leaves changed() false. Zero
// or less is stored as 0, and only reset() clears the dead flag.
void MissileModel::setLife(int32_t life) {
    if (life == _life) {
        _changed = false;
        return;
    }
    if (life <= 0) {
        _life = 0;
        _isDead = true;
        _changed = true;
    } else {
        _life = life;
        _changed = false;
    }
}

// Fewer lives give more points, rounded half up: with 3 lives a normal marble scores floor(1 + 8/3
// + 0.5) = 4 and a power-up floor((2 + 8/3) * 10 + 0.5) = 47.
int32_t MissileModel::score() const {
    const double lives = std::max(_life, 1);
    const int32_t multiplier = _isPowerup ? MULTIPLIER_SCORE_POWERUP : MULTIPLIER_SCORE_NORMAL;
    return static_cast<int32_t>(std::floor((_score + DEFAULT_LIFE / lives) * multiplier + 0.5));
}

}  // namespace quintavo
