#pragma once

#include <memory>
#include <stdexcept>

#include <pugixml.hpp>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "support/play/MarbleArt.hpp"

namespace quintavo::test {

// The part of the game screen that the cannon and the queue read, on a 320 x 480 stage, matching
// the "level1" menu of tests/fixtures/play/menusLogic.xml:
// - hud (at 0, 10): cannonUp (pivot on screen U = (160, 40)), swapWidth (120 wide), swapHeight
//   (90 high), and slots (at 0, 430) with left, middle and right, their pivots on screen at
//   (60, 460), (160, 460) and (260, 460);
// - cannonHolder (at 0, 20): cannon (pivot on screen D = (160, 80)) holding laser, a clip of two
//   frames 200 high, so the shooting distance is 150 and the finger line is at y = 179; a laser of
//   another height moves both (0.75 and 0.66 x 0.75 of its height). Slots at another height put
//   their pivots at y = 30 + slotsY.
class PlayScreen {
public:
    static constexpr double UP_X = 160, UP_Y = 40, DOWN_X = 160, DOWN_Y = 80;
    static constexpr double SHOOTING_DISTANCE = 150, FINGER_LINE = 179;

    explicit PlayScreen(MarbleArt& art, int laserHeight = 200, float slotsY = 430) {
        auto add = [](platform::DisplayObjectContainer& parent, std::shared_ptr<platform::DisplayObject> child,
                      const char* name, float x, float y) {
            child->setName(name);
            child->setPosition(x, y);
            parent.addChild(child);
            return child;
        };
        auto quad = [](float w, float h) {
            auto q = platform::Quad::create(w, h);
            q->setPivotX(w / 2);
            q->setPivotY(h / 2);
            return q;
        };
        art.stage().addChild(screen);
        auto hud = platform::DisplayObjectContainer::create();
        add(*screen, hud, "hud", 0, 10);
        add(*hud, quad(10, 10), "cannonUp", 160, 30);
        add(*hud, platform::Quad::create(120, 5), "swapWidth", 0, 0);
        add(*hud, platform::Quad::create(5, 90), "swapHeight", 0, 0);
        auto slots = platform::DisplayObjectContainer::create();
        add(*hud, slots, "slots", 0, slotsY);
        left = add(*slots, quad(40, 40), "left", 60, 20);
        middle = add(*slots, quad(40, 40), "middle", 160, 20);
        right = add(*slots, quad(40, 40), "right", 260, 20);

        auto holder = platform::DisplayObjectContainer::create();
        add(*screen, holder, "cannonHolder", 0, 20);
        cannon = platform::DisplayObjectContainer::create();
        add(*holder, cannon, "cannon", 160, 60);
        laser = platform::MovieClip::create(
            {art.scene.solidTexture(4, laserHeight, 0xFFFFFFFF), art.scene.solidTexture(4, laserHeight, 0xFF888888)});
        add(*cannon, laser, "laser", -2, 0);

        if (!document.load_file(QUINTAVO_TEST_FIXTURES "/play/menusLogic.xml")) {
            throw std::runtime_error("PlayScreen: the play's layout fixture cannot be read");
        }
    }

    pugi::xml_node menu(const char* id) const {
        return document.child("menus").find_child_by_attribute("menu", "id", id);
    }

    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::DisplayObjectContainer> cannon;
    std::shared_ptr<platform::MovieClip> laser;
    std::shared_ptr<platform::DisplayObject> left, middle, right;
    pugi::xml_document document;
};

}  // namespace quintavo::test
