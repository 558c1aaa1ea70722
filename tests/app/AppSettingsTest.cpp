/*
 * Checks that the screen resolution is stored with its shorter side as the width, and that two
 * holders of constants throw when constructed.
 */
#include "AppSettings.hpp"

#include <gtest/gtest.h>

#include "errors/KelvornError.hpp"
#include "game/GameModuleIDs.hpp"

namespace quintavo {

TEST(AppSettings, PortraitSidesWhateverTheOrderReported) {
    struct Case {
        int a, b, width, height;
    };
    for (const Case c : {Case{800, 480, 480, 800}, Case{480, 800, 480, 800}, Case{600, 600, 600, 600}}) {
        AppSettings::setScreenResolution(c.a, c.b);
        EXPECT_EQ(AppSettings::SCREEN_WIDTH, c.width);
        EXPECT_EQ(AppSettings::SCREEN_HEIGHT, c.height);
    }
}

TEST(AppSettings, ConstantHoldersRefuseConstruction) {
    EXPECT_THROW(AppSettings(), KelvornError);
    EXPECT_THROW(GameModuleIDs(), KelvornError);
    EXPECT_EQ(GameModuleIDs::getAll(), std::vector<std::string>{"menus"});
    // Equal addresses show that getAll hands out one shared list by reference.
    EXPECT_EQ(&GameModuleIDs::getAll(), &GameModuleIDs::getAll());
}

}  // namespace quintavo
