#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "support/play/PlayTable.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo::test {

// A player for soak runs, through the pointer only. When it may fire it aims at the cluster marble
// of the cannon marble's colour that lies nearest to the cannon (any marble for a power-up, or when
// no marble has that colour); by its miss rate it aims at a random point of the play field
// instead, and by its power-up rate it first taps a power-up waiting in a slot. Its choices come
// from its own seeded source, so a seed and the wave's state decide every shot.
class MarbleBot {
public:
    struct Shot {
        int32_t type;
        platform::Point aim;
    };

    MarbleBot(PlayTable& table, uint64_t seed, double missRate = 0.2, double powerupRate = 0.3)
        : _table(table), _missRate(missRate), _powerupRate(powerupRate) {
        _random.seed(seed);
    }

    // Fires once when the player may; true when it fired.
    bool play() {
        if (_table.answerHint()) return false;
        if (!_table.readyToFire()) return false;
        if (tapPowerup()) return false;
        const MissilePtr loaded = _table.queue().missileToShot();
        const platform::Point aim = _random.next() < _missRate ? randomPoint() : target(loaded->type());
        shots.push_back({loaded->type(), aim});
        _table.fireAt(aim);
        return true;
    }

    std::vector<Shot> shots;

private:
    bool tapPowerup() {
        for (const auto& slot : _table.queue().slots()) {
            if (!slot->used || !slot->view) continue;
            if (_random.next() >= _powerupRate) return false;
            _table.tapSlot(*slot);
            return true;
        }
        return false;
    }

    platform::Point randomPoint() {
        const double top = _table.queue().spacePositionY();
        const double margin = 60 * _table.width() / 320;
        return {_random.next() * _table.width(), top + margin + _random.next() * (_table.height() - top - margin)};
    }

    platform::Point target(int32_t type) {
        const int32_t colour = MissileType::isPlusMissile(type) ? MissileType::getNormalFromPlus(type) : type;
        const platform::Point cannon = _table.cannon().missileDownGlobalPosition();
        const MissileList& marbles = _table.clusterMarbles();
        MissilePtr best;
        MissilePtr nearest;
        for (size_t i = 1; i < marbles.size(); ++i) {
            const MissilePtr& m = marbles[i];
            const double d = platform::Point::distance(m->body().position(), cannon);
            if (!nearest || d < platform::Point::distance(nearest->body().position(), cannon)) nearest = m;
            if (MissileType::isPowerupMissile(type) || m->externalType() != colour) continue;
            if (!best || d < platform::Point::distance(best->body().position(), cannon)) best = m;
        }
        if (best) return best->body().position();
        return nearest ? nearest->body().position() : _table.center();
    }

    PlayTable& _table;
    double _missRate;
    double _powerupRate;
    RandomSource _random;
};

}  // namespace quintavo::test
