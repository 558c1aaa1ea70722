/*
 * Posts the two events that end or restart the preparation of stored art and checks what their
 * commands leave in the store and in the saved app data. Events go through the bus to the command
 * map, which builds the commands with services from the injector. What was persisted is read
 * through a fresh launchAppData(), as a later start would see it, while appData stands for the
 * running app.
 */
#include <gtest/gtest.h>

#include "core/commands/CleanupOldFilesCommand.hpp"
#include "core/commands/MovieFilesRasterizationOkCommand.hpp"
#include "core/events/AppCommandMap.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/service/filescleanup/FilesCleanup.hpp"
#include "core/service/store/StoreFixture.hpp"
#include "core/service/versionchecker/VersionChecker.hpp"

namespace quintavo {
namespace {

namespace fs = std::filesystem;
using platform::Injector;

// The two commands on the bus, with the services they take from the injector.
class PreparationStoreCommandsTest : public test::StoreFixture {
  protected:
    PreparationStoreCommandsTest() {
        injector.mapValue<IAppData>(appData);
        injector.mapSingleton<IFilesCleanup>(
            [this](Injector&) { return std::make_shared<FilesCleanup>(storage); },
            Injector::OnUnmap::Destroy);
        commands.mapTo<CleanupOldFilesCommand>(GlobalEvent::CLEANUP_OLD_FILES);
        commands.mapTo<MovieFilesRasterizationOkCommand>(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK);
    }

    void post(const char* type) { bus->dispatchEvent(GlobalEvent::createEventWith(type)); }

    std::shared_ptr<AppData> appData = launchAppData();
    Injector injector;
    std::shared_ptr<AppEventDispatcher> bus = std::make_shared<AppEventDispatcher>();
    // Built from the bus and the injector, so it has to be declared after both.
    AppCommandMap commands{bus, injector};
};

TEST_F(PreparationStoreCommandsTest, RasterizationOkRecordsTheKeyOfTheCurrentScreenForTheNextStart) {
    saveAll(tinyModule(1), "menus");
    // Saved menus alone do not pass the check. The version key is still missing, and the event
    // below is what records it.
    EXPECT_FALSE(VersionChecker(appData, storage).check());

    post(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK);
    EXPECT_EQ(appData->version(), "v 1.0.1__480x800");
    EXPECT_EQ(launchAppData()->version(), "v 1.0.1__480x800");
    // A checker on freshly loaded data passes, which shows that both the key and the menus survive
    // to the next start.
    EXPECT_TRUE(VersionChecker(launchAppData(), storage).check());

    // The key puts the smaller side first: 1280 by 800 gives "800x1280". It is worked out when the
    // event arrives, so the new resolution replaces the recorded one.
    AppSettings::setScreenResolution(1280, 800);
    post(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK);
    EXPECT_EQ(launchAppData()->version(), "v 1.0.1__800x1280");
}

TEST_F(PreparationStoreCommandsTest, CleanupOldFilesDeletesTheGeneratedFilesAndKeepsTheStore) {
    saveAll(tinyModule(1), "menus");
    appData->setVersion(VersionChecker::currentVersionKey());
    post(GlobalEvent::CLEANUP_OLD_FILES);
    // The directory is examined after a further turn, not straight after the dispatch.
    nextTurn();

    EXPECT_EQ(topLevel(), (std::vector<std::string>{"store"}));
    // The cleanup leaves the recorded key in place. The check still fails because the generated
    // files it needs are gone, so a matching key is not enough by itself.
    EXPECT_EQ(launchAppData()->version(), "v 1.0.1__480x800");
    EXPECT_FALSE(VersionChecker(appData, storage).check());
}

}  // namespace
}  // namespace quintavo
