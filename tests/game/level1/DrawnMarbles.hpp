#pragma once

#include <memory>

#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "support/play/MarbleArt.hpp"

namespace quintavo::test {

// Real marbles with display-tree images, from the real pool over marble art 50 pixels wide: r = 15.
class DrawnMarbles {
public:
    static constexpr double RADIUS = 15;

    DrawnMarbles() { pool->init(art.textures()); }

    // A marble whose body and image stand at the point.
    MissilePtr at(int32_t type, platform::Point position) {
        MissilePtr marble = pool->getMissile(type);
        marble->body().setPosition(position);
        marble->view().displayObject()->setPosition(static_cast<float>(position.x), static_cast<float>(position.y));
        return marble;
    }

    MarbleArt art;
    std::shared_ptr<MissileViewFactory> pool = std::make_shared<MissileViewFactory>();
};

}  // namespace quintavo::test
