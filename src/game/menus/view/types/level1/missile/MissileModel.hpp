/*
 * State of one marble behind plain getters; the radius is fixed at construction and survives
 * reset(), while everything else returns to its starting value.
 */
#pragma once

#include "game/menus/view/types/level1/missile/IMissileModel.hpp"

namespace quintavo {

class MissileModel final : public IMissileModel {
public:
    static constexpr double DEFAULT_SPEED = 480;
    // Also the numerator of the score's life bonus, so changing it changes the points as well as
    // the number of lives.
    static constexpr int32_t DEFAULT_LIFE = 8;
    static constexpr int32_t DEFAULT_SCORE_NORMAL = 1;
    static constexpr int32_t DEFAULT_SCORE_POWERUP = 2;
    static constexpr int32_t MULTIPLIER_SCORE_NORMAL = 1;
    static constexpr int32_t MULTIPLIER_SCORE_POWERUP = 10;

    // Starts reset.
    explicit MissileModel(double radius);

    void reset() override;
    int32_t type() const override { return _type; }
    void setType(int32_t type) override;
    int32_t externalType() const override { return _externalType; }
    void setExternalType(int32_t type) override { _externalType = type; }
    bool isPlus() const override { return _isPlus; }
    void switchToNormal() override;
    bool isPowerup() const override { return _isPowerup; }
    double speed() const override { return _speed; }
    int32_t life() const override { return _life; }
    void setLife(int32_t life) override;
    bool isDead() const override { return _isDead; }
    int32_t score() const override;
    double radius() const override { return _radius; }
    bool changed() const override { return _changed; }

private:
    int32_t _type = -1;
    // Follows _type when setType() takes a new id; setExternalType() moves it alone, leaving the
    // flags, score and changed() as they were.
    int32_t _externalType = -1;
    double _speed = DEFAULT_SPEED;
    int32_t _life = DEFAULT_LIFE;
    int32_t _score = DEFAULT_SCORE_NORMAL;
    bool _isPlus = false;
    bool _isPowerup = false;
    bool _isDead = false;
    double _radius;
    // Speaks of the last setType() or setLife() call only, so read it before the next one
    // overwrites it.
    bool _changed = false;
};

}  // namespace quintavo
