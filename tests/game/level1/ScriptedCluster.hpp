#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/circle/CompoundData.hpp"
#include "game/menus/view/types/level1/circle/ICompoundCenter.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo::test {

// A cluster whose hits remove what the test scripted. Each hit of a shot takes the next entry of
// the script: the group is the shot (unless told otherwise) and the cluster marbles at the given
// indexes of `missiles()` as it stood before the hit; the cut-off marbles likewise. An empty entry,
// an empty script and a penalty marble remove nothing. The landing marble joins where it is. It
// never turns; released marbles fly up at 150 px/s and fall under the world's gravity.
class ScriptedCluster final : public ICompoundCenter {
public:
    struct Removal {
        std::vector<size_t> chain;
        std::vector<size_t> cutOff;
        bool withShot = true;
    };
    struct Hit {
        MissilePtr moving;
        MissilePtr hitted;
        bool isMistake;
    };

    void init(const std::vector<platform::Point>& layout, const MissileList& missiles) override {
        points = layout;
        _missiles = missiles;
        for (const auto& missile : _missiles) _compound.attach(missile->body());
    }
    double makeMissilesEnterAnim() override {
        calls.push_back("makeMissilesEnterAnim");
        return entryTime;
    }
    void initialRotate() override { calls.push_back("initialRotate"); }
    void stopRotation() override { calls.push_back("stopRotation"); }

    const ICompoundData& onMissileHit(const MissilePtr& moving, const MissilePtr& hitted, bool isMistake) override {
        hits.push_back({moving, hitted, isMistake});
        const MissileList before = _missiles;
        _data.reset();
        _compound.attach(moving->body());
        _missiles.push_back(moving);
        _data.setMissileInitialType(moving->type());
        if (moving->isPlus()) moving->switchToNormal();
        if (isMistake || script.empty()) return _data;
        const std::optional<Removal> entry = script.front();
        script.pop_front();
        if (!entry) return _data;
        MissileList chain;
        MissileList cutOff;
        if (entry->withShot) chain.push_back(moving);
        for (const size_t i : entry->chain) chain.push_back(before.at(i));
        for (const size_t i : entry->cutOff) cutOff.push_back(before.at(i));
        _data.setRemoved(chain, cutOff);
        return _data;
    }

    void removeMissilesFromPhysics(const MissileList& toRemove) override {
        for (const auto& missile : toRemove) {
            released.push_back(missile);
            std::erase(_missiles, missile);
            platform::PhysicsBody& body = missile->body();
            _compound.detach(body);
            if (_compound.world() && !body.world()) _compound.world()->add(body);
            body.setGravityScale(1);
            missile->setHeavy();
            body.setVelocity({0, -150});
        }
    }

    platform::PhysicsCompound& compound() override { return _compound; }
    bool isEmpty() const override { return _missiles.size() <= 1; }
    const MissileList& missiles() const override { return _missiles; }
    void advanceTime(double time) override { advanced += time; }
    void destroy() override {
        calls.push_back("destroy");
        if (_compound.world()) _compound.world()->remove(_compound);
        _missiles.clear();
    }

    std::deque<std::optional<Removal>> script;
    double entryTime = 0.5;
    std::vector<platform::Point> points;
    std::vector<Hit> hits;
    MissileList released;
    std::vector<std::string> calls;
    double advanced = 0;

private:
    platform::PhysicsCompound _compound;
    MissileList _missiles;
    CompoundData _data;
};

}  // namespace quintavo::test
