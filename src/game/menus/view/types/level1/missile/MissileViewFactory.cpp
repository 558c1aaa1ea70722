/*
 * Marbles circulate between an idle stack and a map of handed-out ones, which is keyed by raw
 * pointer and holds the pool's owning pointer. Taking a marble moves it from the stack to the map,
 * sets its type and initialises it; giving it back resets it and returns it to the stack. The
 * shared texture list doubles as the initialised flag, so init must succeed before the first
 * marble is taken.
 */
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"

#include <algorithm>

#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/missile/MissileModel.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/Texture.hpp"

namespace quintavo {

void MissileViewFactory::init(const std::vector<std::shared_ptr<platform::Texture>>& viewTextures, int32_t poolDim) {
    // The old pool goes before the arguments are checked, so a rejected call leaves the pool
    // uninitialised and getMissile throws.
    destroy();
    if (viewTextures.empty() || std::ranges::find(viewTextures, nullptr) != viewTextures.end()) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "MissileViewFactory.init: viewTextures");
    }
    if (poolDim < 0) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "MissileViewFactory.init: poolDim");
    _viewTextures = std::make_shared<const MissileTextures>(viewTextures);
    const double w = viewTextures.front()->width();
    // A texture 50 wide gives a radius of 50 / 2 * 0.6 = 15 and a pivot of (25, 25). The height is
    // not read.
    _missileRadius = w / 2 * RADIUS_OF_HALF_WIDTH;
    _pivot = {w / 2, w / 2};
    for (int32_t i = 0; i < poolDim; ++i) _pool.push_back(makeMissile());
}

std::shared_ptr<MissileView> MissileViewFactory::makeMissile() const {
    auto image = MissileImage::create(_viewTextures->front());
    image->setPivotX(static_cast<float>(_pivot.x));
    image->setPivotY(static_cast<float>(_pivot.y));
    image->setTouchable(false);
    return std::make_shared<MissileView>(std::make_unique<MissileModel>(_missileRadius), std::move(image),
                                         _viewTextures);
}

MissilePtr MissileViewFactory::getMissile(int32_t type) {
    if (!_viewTextures) throw KelvornError(KelvornError::NOT_INITIALIZED, "MissileViewFactory.getMissile");
    std::shared_ptr<MissileView> missile;
    if (_pool.empty()) {
        missile = makeMissile();
    } else {
        missile = std::move(_pool.back());
        _pool.pop_back();
    }
    // Recorded before the setup calls, so destroy still reaches the marble if one of them throws.
    _handedOut.emplace(missile.get(), missile);
    missile->setType(type);
    missile->init();
    return missile;
}

void MissileViewFactory::returnMissile(const MissilePtr& missile) {
    const auto found = _handedOut.find(missile.get());
    if (found == _handedOut.end()) {
        LoggerFactory::getLoggerOfClassFromInstance(*this)->warning(
            "returnMissile: " + (missile ? missile->toString() : std::string("null")) + " is not handed out by this pool");
        return;
    }
    // The pointer is moved out first because the erase would drop the pool's hold on the marble.
    std::shared_ptr<MissileView> own = std::move(found->second);
    _handedOut.erase(found);
    own->reset();
    _pool.push_back(std::move(own));
}

int32_t MissileViewFactory::getHitWallCount(const IMissileView& missile) const {
    // Wall hits are read off as lives lost: a marble still at DEFAULT_LIFE gives 0, and one life
    // fewer gives 1.
    return MissileModel::DEFAULT_LIFE - missile.life();
}

void MissileViewFactory::destroy() {
    // Marbles still handed out lose their listeners and bodies too, so nothing of a closed game
    // stays in a world or calls back.
    for (const auto& [key, missile] : _handedOut) missile->reset();
    _pool.clear();
    _handedOut.clear();
    _viewTextures.reset();
}

}  // namespace quintavo
