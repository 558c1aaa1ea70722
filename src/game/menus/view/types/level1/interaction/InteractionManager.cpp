/*
 * Keeps the marbles waiting to be shot in order and moves them between their places on screen. A
 * change first clears the settled marble and starts the tweens, and a delayed call of equal length
 * on the same clock then updates the queue and calls settle. While _missileToShot is empty, shots
 * and touches are ignored, so it serves as the lock between movements. init must come first, then
 * for each wave onRoundInit before start, with destroy at the wave's end. Slots outlive a wave,
 * and their marbles are put back into the drawing list by the next onRoundInit.
 */
#include "game/menus/view/types/level1/interaction/InteractionManager.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "game/menus/view/types/level1/tutorial/ITutorialLevel.hpp"
#include "helpers/MathHelpers.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TouchEvent.hpp"

namespace quintavo {

namespace {

using platform::Point;

const std::string EASE_OUT = "easeOut";
const std::string EASE_OUT_BACK = "easeOutBack";

void place(const MissilePtr& missile, Point at) {
    missile->view().displayObject()->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
}

}  // namespace

InteractionManager::InteractionManager(std::shared_ptr<IMissileViewFactory> missileViewFactory,
                                       std::shared_ptr<ICannonManager> cannonManager,
                                       std::shared_ptr<ITutorialLevel> tutorial,
                                       std::shared_ptr<ISoundManagerMenus> soundManager)
    : _missileViewFactory(std::move(missileViewFactory)),
      _cannonManager(std::move(cannonManager)),
      _tutorial(std::move(tutorial)),
      _soundManager(std::move(soundManager)) {}

// The touch listeners hold a raw pointer to this object, so they are taken off the display objects
// before it goes away.
InteractionManager::~InteractionManager() { sleep(); }

std::shared_ptr<platform::DisplayObject> InteractionManager::child(const platform::DisplayObjectContainer& screen,
                                                                   const std::string& path) const {
    // An attribute missing from the layout reads as an empty string, which is treated as a child
    // not found and so ends in the same error.
    auto found = path.empty() ? nullptr : Helpers::getChildByName(screen, path);
    if (!found) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "InteractionManager.init: no child '" + path + "'");
    }
    return found;
}

void InteractionManager::init(std::shared_ptr<platform::DisplayObjectContainer> screen,
                              const pugi::xml_node& interaction) {
    // Clears the listening flag as well, without which the next wakeup would return early and
    // leave the new swap area and slots without listeners.
    sleep();
    _clock.purge();
    if (_swapArea) _swapArea->removeFromParent();
    _swapArea.reset();
    _slots.clear();

    const pugi::xml_node swapView = interaction.child("marblesSwapView");
    const auto widthSource = child(*screen, swapView.attribute("pathWidth").as_string());
    const auto heightSource = child(*screen, swapView.attribute("pathHeight").as_string());
    const float width = widthSource->width();
    const float height = heightSource->height();
    _swapArea = platform::Quad::create(width, height);
    // Fully transparent: the quad is there to catch touches, not to be seen.
    _swapArea->setAlpha(0);
    // Centred on the next marble's x and starting at the top edge: with that x at 320 and a width
    // of 200, the left side lies at 220.
    _swapArea->setPosition(static_cast<float>(_cannonManager->missileUpGlobalPosition().x - width / 2), 0);
    screen->addChild(_swapArea);
    _spacePositionY = SPACE_POSITION_FACTOR * height;

    const std::string paths = interaction.child("powerupSlots").attribute("path").as_string();
    // Splits the comma-separated list. "a,b" gives "a" with start moving to 2, then "b" with start
    // moving to 4, past the size of 3, which ends the loop. Empty pieces, as from a trailing comma
    // or an absent attribute, are skipped.
    for (size_t start = 0; start <= paths.size();) {
        const size_t end = std::min(paths.find(',', start), paths.size());
        const std::string path = paths.substr(start, end - start);
        start = end + 1;
        if (path.empty()) continue;
        auto slot = std::make_shared<PowerupData>();
        slot->interactive = child(*screen, path);
        slot->globalPt = slot->interactive->localToGlobal({slot->interactive->pivotX(), slot->interactive->pivotY()});
        _slots.push_back(std::move(slot));
    }
}

MissilePtr InteractionManager::drawMissile() {
    // The counter is 0 and 1 for the two marbles of onRoundInit, which ask the tutorial; from the
    // third draw on the argument is simply true. Power-ups don't come through here and so don't
    // count.
    const bool tutorialColours = _drawsThisWave < 2 ? _tutorial->firstIsDone() : true;
    ++_drawsThisWave;
    return _missileViewFactory->getMissile(MissileTypeCreator::getNormalRandom(false, true, tutorialColours));
}

void InteractionManager::onRoundInit() {
    const Point up = _cannonManager->missileUpGlobalPosition();
    const Point down = _cannonManager->missileDownGlobalPosition();
    _distance = Point::distance(up, down);
    _drawsThisWave = 0;
    _cannonMissile = drawMissile();
    // With the next place straight above the cannon, both marbles start at one height: for up.y
    // 400 and down.y 460 the distance is 60, and both begin at 340. The first then slides 120
    // pixels and the second 60 in the same time.
    place(_cannonMissile, {down.x, down.y - 2 * _distance});
    _nextMissile = drawMissile();
    place(_nextMissile, {up.x, up.y - _distance});
    _missiles = {_cannonMissile, _nextMissile};
    for (const auto& slot : _slots) {
        if (slot->used) _missiles.push_back(slot->view);
    }
}

void InteractionManager::start(bool interactive) { slideIn(interactive); }

// The list is in drawing order, so the marble is drawn after the others; erasing it first keeps it
// there once. The argument must not refer to an element of _missiles itself, because the erase
// shifts the elements.
void InteractionManager::moveToEnd(const MissilePtr& missile) {
    std::erase(_missiles, missile);
    _missiles.push_back(missile);
}

void InteractionManager::slideY(const MissilePtr& missile, double y) {
    _clock.tween(missile->view().tweenTarget(), SWITCH_DURATION, EASE_OUT)->animate("y", y);
}

void InteractionManager::slideIn(bool wakeUpAfter) {
    slideY(_cannonMissile, _cannonManager->missileDownGlobalPosition().y);
    slideY(_nextMissile, _cannonManager->missileUpGlobalPosition().y);
    _clock.delayCall(
        [this, wakeUpAfter] {
            // Settling comes before waking, so the touch handlers find a marble ready as soon as
            // they are attached.
            settle();
            if (wakeUpAfter) wakeup();
        },
        SWITCH_DURATION);
}

void InteractionManager::settle() {
    _missileToShot = _cannonMissile;
    const int32_t type = _missileToShot->type();
    _cannonManager->setMissileColor(MissileType::getMissileColor(type));
    _tutorial->onMissileOnCannon(type);
}

void InteractionManager::onCannonShot() {
    // Nothing has settled yet, so there is nothing to fire; this also makes a second call during
    // the slide harmless to the queue.
    if (!_missileToShot) return;
    _tutorial->onMissileShot(_missileToShot->type());
    std::erase(_missiles, _missileToShot);
    _missileToShot = nullptr;
    _cannonMissile = _nextMissile;
    if (_waitingStack.empty()) {
        _nextMissile = drawMissile();
        const Point up = _cannonManager->missileUpGlobalPosition();
        place(_nextMissile, {up.x, up.y - _distance});
        _missiles.push_back(_nextMissile);
    } else {
        // Marbles pushed aside come back latest first, before any new draw. With C on the cannon
        // and N next, taking power-up P leaves P, C and the stack [N]; firing P then gives C on
        // the cannon and N next. N already rests one distance above the next place, so it needs no
        // placing.
        _nextMissile = _waitingStack.back();
        _waitingStack.pop_back();
        moveToEnd(_nextMissile);
    }
    slideIn();
}

void InteractionManager::forceSwapMissiles() { swapMissiles(); }

void InteractionManager::swapMissiles() {
    if (!_cannonMissile || !_nextMissile) return;
    _soundManager->play({"swap"});
    _missileToShot = nullptr;
    moveToEnd(_nextMissile);
    slideY(_cannonMissile, _cannonManager->missileUpGlobalPosition().y);
    slideY(_nextMissile, _cannonManager->missileDownGlobalPosition().y);
    _clock.delayCall(
        [this] {
            // The two pointers trade roles only after the slide, so until then _cannonMissile
            // still names the marble moving up. The exchange must precede settle, which reads the
            // new cannon marble from it.
            std::swap(_cannonMissile, _nextMissile);
            _tutorial->onMissileSwitch();
            settle();
        },
        SWITCH_DURATION);
}

bool InteractionManager::addPowerup() {
    // sortOnX returns -1 only for a strictly smaller x, so slots with equal x count as equivalent,
    // as the sort requires, and keep their layout order. The award then takes the leftmost free
    // slot.
    std::stable_sort(_slots.begin(), _slots.end(),
                     [](const auto& a, const auto& b) { return PowerupData::sortOnX(*a, *b) < 0; });
    bool placed = false;
    const auto free = std::ranges::find_if(_slots, [](const auto& slot) { return !slot->used; });
    if (free != _slots.end()) {
        const std::shared_ptr<PowerupData>& slot = *free;
        MissilePtr power = _missileViewFactory->getMissile(MissileTypeCreator::getPowerRandom());
        _missiles.push_back(power);
        place(power, slot->globalPt);
        slot->view = power;
        const auto image = power->view().displayObject();
        image->setScale(static_cast<float>(POWERUP_START_SCALE));
        image->setAlpha(static_cast<float>(POWERUP_START_SCALE));
        _clock.tween(power->view().tweenTarget(), SWITCH_DURATION, EASE_OUT_BACK)
            ->scaleTo(1)
            .fadeTo(1)
            .onComplete([entering = std::weak_ptr<PowerupData>(slot)] {
                // The tween holds the slot weakly, so it doesn't keep alive one that init has
                // since dropped.
                if (const auto done = entering.lock()) done->used = true;
            });
        _soundManager->play({"newPowerup"});
        _soundManager->play({"voice_powerup" + std::to_string(MathHelpers::randomInt(1, 2))});
        placed = true;
    }

    // Tests view rather than used, so a power-up placed just above counts although it is still
    // growing. The check also runs when no slot was free.
    const bool allHeld = std::ranges::all_of(_slots, [](const auto& slot) { return slot->view != nullptr; });
    if (allHeld) {
        for (const auto& slot : _slots) {
            if (slot->view->type() != MissileType::POWER_BOMB) continue;
            const bool shown = _tutorial->onPowerAppear([this](double x, double y) { onTutorialPowerupDone(x, y); },
                                                        MissileType::POWER_BOMB, slot->globalPt.x, slot->globalPt.y);
            if (shown) {
                sleep();
                _cannonManager->setCanShoot(false);
                break;
            }
        }
    }
    return placed;
}

void InteractionManager::onTutorialPowerupDone(double x, double y) {
    _cannonManager->setCanShoot(true);
    wakeup();
    for (const auto& slot : _slots) {
        // Finds the slot by the coordinates handed to the tutorial in addPowerup, compared
        // exactly. Without a match, only shooting and touches are restored.
        if (slot->used && slot->globalPt == Point{x, y}) {
            movePowerupOnCannon(*slot);
            return;
        }
    }
}

void InteractionManager::movePowerupOnCannon(PowerupData& slot) {
    if (!_cannonMissile || !_nextMissile) return;
    const MissilePtr power = std::move(slot.view);
    slot.view = nullptr;
    slot.used = false;
    _soundManager->play({"swap"});
    _missileToShot = nullptr;
    moveToEnd(power);
    const Point up = _cannonManager->missileUpGlobalPosition();
    const Point down = _cannonManager->missileDownGlobalPosition();
    slideY(_cannonMissile, up.y);
    slideY(_nextMissile, up.y - _distance);
    // Moves in x as well as y, since a slot may lie anywhere on the screen while the queue's
    // marbles only change height.
    _clock.tween(power->view().tweenTarget(), SWITCH_DURATION, EASE_OUT)->moveTo(down.x, down.y);
    _clock.delayCall(
        [this, power] {
            // The former next marble stays drawn where it is until a shot takes it back.
            _waitingStack.push_back(_nextMissile);
            _nextMissile = _cannonMissile;
            _cannonMissile = power;
            settle();
        },
        SWITCH_DURATION);
}

void InteractionManager::onSwapAreaTouch(platform::Event& event) {
    const auto& touch = static_cast<platform::TouchEvent&>(event);
    if (!_missileToShot || touch.getTouch(*_swapArea, platform::PointerPhase::Ended) == nullptr) return;
    swapMissiles();
}

void InteractionManager::onSlotTouch(platform::Event& event) {
    if (!_missileToShot) return;
    const auto& touch = static_cast<platform::TouchEvent&>(event);
    for (const auto& slot : _slots) {
        if (!slot->used || touch.getTouch(*slot->interactive, platform::PointerPhase::Ended) == nullptr) continue;
        // Read before the move, which empties the slot's view.
        const int32_t type = slot->view->type();
        movePowerupOnCannon(*slot);
        _tutorial->onPowerUsed(type);
        return;
    }
}

void InteractionManager::listenTo(platform::DisplayObject& object,
                                  void (InteractionManager::*handler)(platform::Event&)) {
    const platform::ListenerId id = object.addEventListener(
        platform::TouchEvent::TOUCH, [this, handler, alive = std::weak_ptr<bool>(_alive)](platform::Event& event) {
            if (!alive.expired()) (this->*handler)(event);
        });
    // Kept weakly, so that listening doesn't prolong an object's life; sleep passes over those
    // already gone.
    _touchListeners.emplace_back(std::static_pointer_cast<platform::DisplayObject>(object.sharedFromThis()), id);
}

void InteractionManager::sleep() {
    for (const auto& [object, id] : _touchListeners) {
        if (const auto alive = object.lock()) alive->removeEventListener(id);
    }
    _touchListeners.clear();
    _listening = false;
}

void InteractionManager::wakeup() {
    if (_listening || !_swapArea) return;
    _listening = true;
    listenTo(*_swapArea, &InteractionManager::onSwapAreaTouch);
    for (const auto& slot : _slots) listenTo(*slot->interactive, &InteractionManager::onSlotTouch);
}

void InteractionManager::destroy() {
    sleep();
    _clock.purge();
    for (const auto& slot : _slots) {
        // Purging the clock dropped the tween that would have finished this entrance and set used,
        // so its end state is written by hand. Otherwise the marble would stay small and faint,
        // and onRoundInit would leave it out of the drawing list.
        if (!slot->view || slot->used) continue;
        const auto image = slot->view->view().displayObject();
        image->setScale(1);
        image->setAlpha(1);
        slot->used = true;
    }
    _waitingStack.clear();
    _missiles.clear();
    _missileToShot = nullptr;
    _cannonMissile = nullptr;
    _nextMissile = nullptr;
}

}  // namespace quintavo
