#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileModel.hpp"
#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "game/menus/view/types/level1/missile/MissileImage.hpp"
#include "game/menus/view/types/level1/physics/IPhysicsObject.hpp"
#include "platform/events/ListenerList.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo {

// The marble textures by type id, shared by every marble of one pool.
using MissileTextures = std::vector<std::shared_ptr<platform::Texture>>;

// A marble: a dynamic circle body of the physics radius, an image, and its state. Its contacts
// become marble events: a hit on the cluster, or a wall hit of the player's shot. Made by the
// marble pool only, always held by std::shared_ptr.
class MissileView final : public IMissileView, public IPhysicsObject, public std::enable_shared_from_this<MissileView> {
public:
    MissileView(std::unique_ptr<IMissileModel> model, std::shared_ptr<MissileImage> image,
                std::shared_ptr<const MissileTextures> viewTextures);
    MissileView(const MissileView&) = delete;
    MissileView& operator=(const MissileView&) = delete;

    platform::ListenerId addEventListener(std::string_view type, MissileEventListener listener) override;
    bool removeEventListener(std::string_view type, platform::ListenerId id) override;

    void init() override;
    void reset() override;

    int32_t type() const override { return _model->type(); }
    void setType(int32_t type) override;
    int32_t externalType() const override { return _model->externalType(); }
    void setExternalType(int32_t type) override { _model->setExternalType(type); }
    bool isPlus() const override { return _model->isPlus(); }
    void switchToNormal() override;

    void setHeavy() override;
    void setMistake() override;
    bool isMistake() const override { return _isMistake; }

    bool isPowerup() const override { return _model->isPowerup(); }
    double speed() const override { return _model->speed(); }
    int32_t life() const override { return _model->life(); }
    void setLife(int32_t life) override { _model->setLife(life); }
    bool isDead() const override { return _model->isDead(); }
    int32_t score() const override { return _model->score(); }
    double radius() const override { return _model->radius(); }

    platform::PhysicsBody& body() override { return _body; }
    const platform::PhysicsBody& body() const override { return _body; }
    IMissileImage& view() override { return *_image; }
    void update() override;
    double velocityAngle() const override;
    std::string toString() const override;

    // Called from the world's step, right after the engine's step.
    void handleBeginContact(const platform::ContactNotice& callback) override;

    const IMissileModel& model() const { return *_model; }
    const std::shared_ptr<MissileImage>& image() const { return _image; }

private:
    struct TypedListener {
        std::string type;
        MissileEventListener listener;
    };

    void showTextureOfType();
    // Group and mask of every category, the first time after reset.
    void switchToAllCollisions();
    void dispatch(const char* type, MissilePtr data = nullptr);

    static inline int32_t _count = 0;

    int32_t _number;
    std::unique_ptr<IMissileModel> _model;
    std::shared_ptr<MissileImage> _image;
    std::shared_ptr<const MissileTextures> _viewTextures;
    platform::PhysicsBody _body{platform::BodyType::Dynamic};
    platform::ListenerList<TypedListener> _listeners;
    std::map<platform::ListenerId, std::string> _listenerTypes;
    bool _interactionFilterModified = false;
    bool _isMistake = false;
    platform::Point _displacement;
};

}  // namespace quintavo
