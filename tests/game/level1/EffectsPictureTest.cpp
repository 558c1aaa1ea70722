/*
 * Renders three effects together and looks at single pixels to see that they are drawn where they
 * were started. For each screen size it builds a fresh scene, starts the effects on one container,
 * steps them for 12 frames while the shot moves up, renders once and saves the picture. Pixels are
 * compared with the plain background colour, so a check says that something was drawn there, not
 * what.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlayFakes.hpp"
#include "game/menus/view/types/level1/animations/AnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/MissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/MissileTailAnimation.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"
#include "platform/files/FileIo.hpp"
#include "platform/particles/ParticleConfigReader.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "support/HeadlessApp.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"
#include "support/play/SoftDot.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

constexpr uint32_t NIGHT = 0x0A1A33;

// A tail behind a shot flying up the middle, a burst at the left and a discharge from the upper
// middle, drawn by the software renderer the headless app uses, over a dark screen, at a phone's
// and a large screen's size. The pictures go to the headless app's screenshots folder for a look.
TEST(EffectsPictureTest, TailBurstAndLightningShowWhereThePlayPutsThem) {
    for (const auto& [width, height] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(width);
        platform::test::DisplayScene scene(width, height);
        // Places are written in units of a screen 320 wide: s is 1.5 at 480 and 3.375 at 1080, so
        // at(160, 460) is (240, 690) on the smaller screen.
        const double s = width / 320.0;
        const auto at = [s](double x, double y) { return platform::Point{x * s, y * s}; };

        const auto screen = platform::DisplayObjectContainer::create();
        // The background goes in first, so it lies behind what is added later.
        screen->addChild(platform::Quad::create(static_cast<float>(width), static_cast<float>(height), NIGHT));
        scene.stage->addChild(screen);
        const auto dot = platform::Texture::fromBitmap(scene.context, test::softDot(32));
        const auto system = [&dot](const char* name) {
            const auto text = platform::FileIo::readText(std::string(QUINTAVO_ASSETS_DIR) + "/particle/" + name + ".pex");
            return platform::ParticleSystem::create(platform::ParticleConfigReader::readText(text.value_or(""), name), dot,
                                                    [] { return RandomSource::global().next(); });
        };
        const auto scale = std::make_shared<test::FixedScale>(s);
        MissileTailAnimation tail(scale);
        MissileDyingAnimation dying(scale);
        AnimationRadius radius(std::make_shared<test::FakeSoundManagerMenus>(), [] { return RandomSource::global().next(); });
        tail.init(screen, system("particleMissileTail"));
        dying.init(screen, system("particleMissileDying"));
        pugi::xml_document tuning;
        auto element = tuning.append_child("radius");
        element.append_attribute("delay") = 0.05;
        element.append_attribute("duration") = 0.1;
        radius.init(screen, s, element);

        const auto shot = platform::Quad::create(static_cast<float>(12 * s), static_cast<float>(12 * s), 0xEE0004);
        // The pivot in the middle makes x and y the shot's centre; the pixel check below counts
        // from there.
        shot->setPivotX(shot->width() / 2);
        shot->setPivotY(shot->height() / 2);
        shot->setPosition(static_cast<float>(at(160, 460).x), static_cast<float>(at(160, 460).y));
        screen->addChild(shot);
        tail.startWith(shot, 0xEE0004);
        const platform::Point burst = at(60, 300);
        // Not added to the screen: it lends the burst its position and draws nothing itself.
        const auto dead = platform::Quad::create(1, 1);
        dead->setPosition(static_cast<float>(burst.x), static_cast<float>(burst.y));
        dying.startWith(dead, 0x4BB800);
        const platform::Point from = at(200, 120);
        radius.start(from, {at(280, 60), at(300, 180), at(120, 80), at(230, 240)});
        for (int frame = 0; frame < 12; ++frame) {
            // The shot moves before the effects advance, so the tail emits from this frame's
            // place. It climbs 72 units in all, from 460 to 388.
            shot->setY(shot->y() - static_cast<float>(6 * s));
            for (platform::IAdvanceable* effect : std::initializer_list<platform::IAdvanceable*>{&tail, &dying, &radius}) {
                effect->advanceTime(test::HeadlessApp::FRAME);
            }
        }
        scene.render();
        const platform::Bitmap picture = scene.snapshot();
        // Saved ahead of the checks, so a failed one still leaves a picture to look at.
        const auto folder = test::HeadlessApp::screenshotFolder();
        std::filesystem::create_directories(folder);
        platform::PngCodec::write(picture, (folder / ("effects_" + std::to_string(width) + "x" +
                                                      std::to_string(height) + ".png")).string());

        const auto lit = [&picture](platform::Point p) {
            // The mask drops the alpha byte, since NIGHT holds colour alone.
            return (picture.getPixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF) != NIGHT;
        };
        EXPECT_TRUE(lit(burst)) << "the burst";
        EXPECT_TRUE(lit(from)) << "the bolts' start";
        // y grows downwards, so 14 units more is behind a rising shot. The shot reaches 6 units
        // from its centre, which leaves this pixel clear of the shot itself.
        EXPECT_TRUE(lit({shot->x(), shot->y() + 14 * s})) << "the tail just behind the shot";
        // Rules out effects that cover the whole screen, which would pass the checks above.
        EXPECT_FALSE(lit(at(300, 460))) << "the empty lower right";
        ASSERT_EQ(radius.activeBolts().size(), 4u);
    }
}

}  // namespace
}  // namespace quintavo
