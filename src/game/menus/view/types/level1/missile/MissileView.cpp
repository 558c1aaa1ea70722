/*
 * Ties a marble's model, image and physics body together. The body moves the marble and update()
 * copies its pose to the image, while setType() goes from the model to the texture. Contacts reach
 * handleBeginContact(), which sorts them by what was hit and sends events to the listeners. For
 * reuse, reset() takes the marble out of the play and init() prepares its body again, with
 * setMistake() or setHeavy() after that.
 */
#include "game/menus/view/types/level1/missile/MissileView.hpp"

#include <cmath>

#include "game/menus/view/types/level1/missile/MissileMaterials.hpp"
#include "game/menus/view/types/level1/missile/MissileViewEvent.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategoryName.hpp"
#include "game/menus/view/types/level1/physics/CollisionHelpers.hpp"
#include "game/menus/view/types/level1/physics/WallNormal.hpp"
#include "game/menus/view/types/level1/physics/WallUp.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {

namespace {

std::string textOf(const IPhysicsObject* object) {
    // The null test must come first, since typeid on a dereferenced null pointer throws.
    if (object == nullptr) return "null";
    if (const auto* marble = dynamic_cast<const MissileView*>(object)) return marble->toString();
    if (dynamic_cast<const WallNormal*>(object) != nullptr) return "[object WallNormal]";
    if (dynamic_cast<const WallUp*>(object) != nullptr) return "[object WallUp]";
    return "[object " + LoggerFactory::shortClassName(typeid(*object)) + "]";
}

}  // namespace

MissileView::MissileView(std::unique_ptr<IMissileModel> model, std::shared_ptr<MissileImage> image,
                         std::shared_ptr<const MissileTextures> viewTextures)
    : _number(++_count), _model(std::move(model)), _image(std::move(image)), _viewTextures(std::move(viewTextures)) {
    _body.addCircle(_model->radius(), MissileMaterials::DEFAULT_MATERIAL);
    _body.setOwner(this);
}

platform::ListenerId MissileView::addEventListener(std::string_view type, MissileEventListener listener) {
    const platform::ListenerId id = _listeners.add({std::string(type), std::move(listener)});
    // Remembered beside the listener so removeEventListener() can refuse an id registered under
    // another type.
    _listenerTypes.emplace(id, type);
    return id;
}

bool MissileView::removeEventListener(std::string_view type, platform::ListenerId id) {
    const auto found = _listenerTypes.find(id);
    if (found == _listenerTypes.end() || found->second != type) return false;
    _listenerTypes.erase(found);
    return _listeners.remove(id);
}

// Relies on reset() having cleared _interactionFilterModified: if it stayed set,
// switchToAllCollisions() would return early and the marble would keep this starting filter.
void MissileView::init() {
    _body.setFilter({CollisionCategories::GetAll(), CollisionCategories::Get(CollisionCategoryName::WALL_UP)});
    _body.setMaterial(MissileMaterials::DEFAULT_MATERIAL);
    if (_body.compound() == nullptr) _body.setType(platform::BodyType::Dynamic);
    _body.setGravityScale(0);
    _body.setBullet(true);
    _displacement = {};
    _isMistake = false;
}

void MissileView::reset() {
    _interactionFilterModified = false;
    _listeners.clear();
    _listenerTypes.clear();
    // The type goes back to -1, so the next setType() with a real id counts as a change and sets
    // the texture, even if the id is the one used before.
    _model->reset();
    if (_body.compound() != nullptr) _body.compound()->detach(_body);
    if (_body.world() != nullptr) _body.world()->remove(_body);
    _body.setType(platform::BodyType::Dynamic);
    _body.setVelocity({});
    _body.setAngularVelocity(0);
    _body.setRotation(0);
    _image->setRotation(0);
    _image->setScale(1);
    _image->setAlpha(1.0);
    _image->setVisible(true);
}

void MissileView::setType(int32_t type) {
    _model->setType(type);
    showTextureOfType();
}

void MissileView::switchToNormal() {
    _model->switchToNormal();
    showTextureOfType();
}

void MissileView::showTextureOfType() {
    // Works right after a model setter, while changed() still speaks of the type. An id outside
    // the list leaves the old texture on show, though the model already holds the new type.
    if (!_model->changed()) return;
    const int32_t type = _model->type();
    if (type < 0 || static_cast<size_t>(type) >= _viewTextures->size()) {
        LoggerFactory::getLoggerOfClassFromInstance(*this)->error(toString() + " has no texture for type " +
                                                                  std::to_string(type));
        return;
    }
    _image->setTexture((*_viewTextures)[static_cast<size_t>(type)]);
}

void MissileView::setHeavy() {
    _body.setFilter({CollisionCategories::GetNone(), CollisionCategories::GetNone()});
    _body.setMaterial(MissileMaterials::HEAVY_MATERIAL);
    _body.setBullet(false);
}

// Call it after init(), which would overwrite the filter and clear the flag.
void MissileView::setMistake() {
    _body.setFilter({CollisionCategories::GetAll(),
                     CollisionCategories::Get(CollisionCategoryName::WALL_UP, CollisionCategoryName::WALL_NORMAL)});
    _isMistake = true;
}

void MissileView::update() {
    // Read before the image moves; the difference is the step just made, which velocityAngle()
    // turns into a direction.
    const platform::Point before = _image->position();
    const platform::Point now = _body.position();
    _image->setPosition(static_cast<float>(now.x), static_cast<float>(now.y));
    _image->setRotation(static_cast<float>(_body.rotation()));
    _displacement = _image->position() - before;
}

// Radians from -pi to pi: a step of (0, -5) gives -pi/2. A marble that has not moved gives 0.
double MissileView::velocityAngle() const { return std::atan2(_displacement.y, _displacement.x); }

std::string MissileView::toString() const {
    std::string text = "M";
    text += std::to_string(_number);
    return text;
}

void MissileView::handleBeginContact(const platform::ContactNotice& callback) {
    IPhysicsObject* other = CollisionHelpers::CollisionGetOther(this, callback);
    const auto logger = LoggerFactory::getLogger(toString());
    if (logger->passes(LoggerLevels::DEBUG)) logger->debug("handleBeginContact with " + textOf(other));

    auto* marble = dynamic_cast<MissileView*>(other);
    // Comes first and without the _isMistake test, so a penalty marble can still land on the
    // cluster, while the branches below ignore its contacts with walls and free marbles.
    if (marble != nullptr && marble->_body.compound() != nullptr) {
        switchToAllCollisions();
        // A flying marble lands where it touched the cluster: the rest of the step may have
        // carried it far on, when a fast turn of the cluster pushed it away.
        if (_body.compound() == nullptr) _body.setPosition(callback.bodyA == &_body ? callback.positionA : callback.positionB);
        dispatch(MissileViewEvent::HIT_OTHER_MISSILE, marble->shared_from_this());
    } else if (!_isMistake && dynamic_cast<WallNormal*>(other) != nullptr) {
        switchToAllCollisions();
        dispatch(MissileViewEvent::HIT_NORMAL_OR_UP_WALL);
    } else if (!_isMistake && dynamic_cast<WallUp*>(other) != nullptr) {
        dispatch(MissileViewEvent::HIT_NORMAL_OR_UP_WALL);
    } else if (!_isMistake && marble != nullptr) {
        // A shot knocked back by another flying marble must meet the top wall on its way up, or
        // it would leave the play field for good.
        switchToAllCollisions();
    }
}

void MissileView::switchToAllCollisions() {
    // One switch per use: later contacts return here until reset() clears the flag.
    if (_interactionFilterModified) return;
    _interactionFilterModified = true;
    _body.setFilter({CollisionCategories::GetAll(), CollisionCategories::GetAll()});
}

// shared_from_this() needs a shared_ptr owner, so nothing may be sent from the constructor.
void MissileView::dispatch(const char* type, MissilePtr data) {
    // Held for the whole dispatch: a listener may hand the marble back or drop it.
    const MissileEvent event{type, shared_from_this(), std::move(data)};
    const std::string_view wanted = type;
    _listeners.forEach([&](const TypedListener& entry) {
        if (entry.type == wanted) entry.listener(event);
    });
}

}  // namespace quintavo
