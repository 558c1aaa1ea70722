#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/menus/view/types/level1/interaction/IInteractionManager.hpp"
#include "game/menus/view/types/level1/interaction/PowerupData.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class ICannonManager;
class IMissileViewFactory;
class ITutorialLevel;
class ISoundManagerMenus;

namespace platform {
class DisplayObject;
class Event;
class Quad;
}  // namespace platform

// The marble queue and the power-up slots. Every movement takes SWITCH_DURATION on the queue's
// own clock; the cannon marble settles (becomes missileToShot) when its movement ends.
class InteractionManager final : public IInteractionManager {
public:
    static constexpr double SWITCH_DURATION = 0.25;
    // Of the swap area's height, from its top.
    static constexpr double SPACE_POSITION_FACTOR = 0.933;
    static constexpr double POWERUP_START_SCALE = 0.01;

    InteractionManager(std::shared_ptr<IMissileViewFactory> missileViewFactory,
                       std::shared_ptr<ICannonManager> cannonManager, std::shared_ptr<ITutorialLevel> tutorial,
                       std::shared_ptr<ISoundManagerMenus> soundManager);
    ~InteractionManager() override;
    InteractionManager(const InteractionManager&) = delete;
    InteractionManager& operator=(const InteractionManager&) = delete;

    // A path of the element that names no child of the screen throws KelvornError
    // ARGUMENT_INCOMPATIBLE naming it.
    void init(std::shared_ptr<platform::DisplayObjectContainer> screen, const pugi::xml_node& interaction) override;
    void onRoundInit() override;
    void start(bool interactive = true) override;
    void onCannonShot() override;
    bool addPowerup() override;
    void forceSwapMissiles() override;
    double spacePositionY() const override { return _spacePositionY; }
    const MissileList& missiles() const override { return _missiles; }
    MissilePtr missileToShot() const override { return _missileToShot; }

    void advanceTime(double time) override { _clock.advanceTime(time); }
    // Removes the touch listeners; nothing before init.
    void sleep() override;
    // Adds them back unless they are there already; nothing before init.
    void wakeup() override;
    // The reset at each wave end: asleep, the clock emptied, no queue. The slots keep their
    // power-ups; one still entering is put in place at once and counts as used.
    void destroy() override;

    // Left to right once an award has sorted them.
    const std::vector<std::shared_ptr<PowerupData>>& slots() const { return _slots; }
    // The marbles pushed aside by power-ups, the latest last.
    const MissileList& waitingStack() const { return _waitingStack; }
    const std::shared_ptr<platform::Quad>& swapArea() const { return _swapArea; }

private:
    std::shared_ptr<platform::DisplayObject> child(const platform::DisplayObjectContainer& screen,
                                                   const std::string& path) const;
    MissilePtr drawMissile();
    void moveToEnd(const MissilePtr& missile);
    void slideY(const MissilePtr& missile, double y);
    // The cannon marble to the cannon, the next marble to its place, and the settling after that.
    void slideIn(bool wakeUpAfter = false);
    void settle();
    void swapMissiles();
    void movePowerupOnCannon(PowerupData& slot);
    void onTutorialPowerupDone(double x, double y);
    void onSwapAreaTouch(platform::Event& event);
    void onSlotTouch(platform::Event& event);
    void listenTo(platform::DisplayObject& object, void (InteractionManager::*handler)(platform::Event&));

    std::shared_ptr<IMissileViewFactory> _missileViewFactory;
    std::shared_ptr<ICannonManager> _cannonManager;
    std::shared_ptr<ITutorialLevel> _tutorial;
    std::shared_ptr<ISoundManagerMenus> _soundManager;

    std::shared_ptr<platform::Quad> _swapArea;
    std::vector<std::shared_ptr<PowerupData>> _slots;
    double _spacePositionY = 0;
    std::vector<std::pair<std::weak_ptr<platform::DisplayObject>, platform::ListenerId>> _touchListeners;
    bool _listening = false;
    // Lets a listener left on a display object that outlives the queue know that the queue is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    platform::AnimationClock _clock;
    MissilePtr _cannonMissile;
    MissilePtr _nextMissile;
    MissileList _waitingStack;
    MissileList _missiles;
    MissilePtr _missileToShot;
    // d: the distance between the next marble's place and the cannon's.
    double _distance = 0;
    // Draws of the present wave; the first two follow the tutorial's colours.
    int _drawsThisWave = 0;
};

}  // namespace quintavo
