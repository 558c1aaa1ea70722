/*
 * Boots the whole app and checks what the menus module sets up and what is left once the app is
 * destroyed. The first test follows the sounds from the audio backend to the module's sound facade
 * and has the stored volume restored by an event. The second keeps its own pointers to the
 * services, destroys the app and then reads the bus log, the services and the analytics calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/model/theme/IGameUiTheme.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/base/model/importer/IImporterMenus.hpp"
#include "game/base/model/importer/ImporterMenus.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/display/TextField.hpp"
#include "platform/injector/Context.hpp"
#include "support/BootBundle.hpp"
#include "support/Screens.hpp"

namespace quintavo {
namespace {

// Resolves a service by its interface from the app's injector, so it needs an app whose context is
// still up.
template <class I>
std::shared_ptr<I> get(test::HeadlessApp& app) {
    return app.app().context()->injector().get<I>();
}

// The sound facade gets the module's sounds; the data command applies the stored volume again.
TEST(MenusModule, TheSoundsOfTheModuleAreRegisteredAndTheVolumeAppliedAgain) {
    test::HeadlessApp::Options options;
    options.bundleRoot = test::bootBundle();
    test::HeadlessApp app(options);
    // The length is given in milliseconds and set before the boot; the facade reports 120 as 0.12
    // s.
    app.audio().setDataLength("CLICK", 120);
    ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
    const auto sound = get<ISoundManagerMenus>(app);
    EXPECT_DOUBLE_EQ(sound->getSoundLength("buttonClick"), 0.12);  // seconds
    sound->play({"buttonClick"});
    EXPECT_TRUE(sound->soundIsPlaying("buttonClick"));

    const double stored = get<IAppData>(app)->volume();
    // Picks a volume that differs from the stored one: 1 if that is 0, otherwise 0. Without a real
    // change the last check would pass even if nothing was applied again.
    sound->setVolume(stored == 0 ? 1 : 0);
    get<IAppEventDispatcher>(app)->dispatchEvent(MenuEvent::createEventWith(MenuEvent::INITIALIZE_DATA));
    EXPECT_DOUBLE_EQ(sound->volume(), stored);
}

// Taking the app down hides the current screen (reported), unloads the menus module and cleans up
// the importer (its fonts), the sounds and the theme.
TEST(MenusModule, ShutdownHidesTheScreenAndCleansTheModuleUp) {
    test::Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    auto& app = screens.app;
    // These pointers are taken before the shutdown and keep the services alive, so their state can
    // be read after it.
    const auto importer = std::dynamic_pointer_cast<ImporterMenus>(get<IImporterMenus>(app));
    ASSERT_FALSE(importer->registeredFonts().empty());
    // Copied now, because cleanup empties the list.
    const std::string face = importer->registeredFonts().front();
    const auto theme = get<IGameUiTheme>(app);
    const auto loader = get<IFilesLoader>(app);
    // Drops what the boot recorded, so the checks below see the shutdown alone.
    app.clearBusLog();
    app.analytics().calls.clear();

    app.app().destroy();
    const auto& log = app.busLog();
    const auto unload = std::find(log.begin(), log.end(), GlobalEvent::UNLOAD_MENUS);
    ASSERT_NE(unload, log.end());
    // The search begins at the unload event, so a garbage collection sent before it would not
    // count.
    EXPECT_NE(std::find(unload, log.end(), GlobalEvent::GARBAGE_COLLECTION), log.end());
    EXPECT_EQ(theme->theme(), nullptr);
    EXPECT_EQ(platform::TextField::getBitmapFont(face), nullptr);
    EXPECT_EQ(importer->configXml(), nullptr);
    EXPECT_EQ(loader->getAssetManager(GameModuleIDs::MENUS), nullptr);
    EXPECT_TRUE(std::any_of(app.analytics().calls.begin(), app.analytics().calls.end(), [](const std::string& call) {
        return call.find("timing exit menu|") != std::string::npos && call.ends_with("|main_menu");
    }));
}

}  // namespace
}  // namespace quintavo
