/*
 * Checks which files a cleanup removes from app storage and when. A cleanup call only queues the
 * deletions, and they happen when the test takes the next turn, so what is written or destroyed in
 * between decides the outcome. Each test fills the storage, calls the cleanup, takes the turn and
 * looks at what is left.
 */
#include "core/service/filescleanup/FilesCleanup.hpp"

#include <gtest/gtest.h>

#include "core/service/filessaver/FilesSaverEventType.hpp"
#include "core/service/store/StoreFixture.hpp"

namespace quintavo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class FilesCleanupTest : public test::StoreFixture {
  protected:
    // The content is the file's own relative path, so a file that stays can be recognised as
    // untouched by reading it back.
    void put(const std::string& relativePath) {
        test::TemporaryFolder::write(at(relativePath), relativePath);
    }
};

TEST_F(FilesCleanupTest, DeletesTopLevelFilesWhoseOwnNameHoldsAMarkerOnTheNextTurn) {
    saveAll(tinyModule(1), "menus");
    // The marker needs its dot and may stand anywhere in the name: notes.xml.bak and photo.png go,
    // while xml, png.txt and x.xm stay.
    for (const char* name : {"notes.xml.bak", "photo.png", "readme.txt", "xml", "png.txt", "x.xm"}) put(name);
    // Folders whose names or paths hold the markers, and what is inside them, stay.
    for (const char* name :
         {"old.xml/config.xml", "pictures.png/atlas0.png", "store.xml/Quintavo.json", "txt/a.png"}) {
        put(name);
    }
    FilesCleanup cleanup(storage);
    cleanup.cleanup();
    EXPECT_TRUE(fs::exists(at("assets.xml")));  // deletions wait for the next turn

    nextTurn();
    EXPECT_EQ(topLevel(),
              (Names{"old.xml", "pictures.png", "png.txt", "readme.txt", "store.xml", "txt", "x.xm", "xml"}));
    for (const char* name :
         {"old.xml/config.xml", "pictures.png/atlas0.png", "store.xml/Quintavo.json", "txt/a.png"}) {
        EXPECT_EQ(read(name), name);
    }
    EXPECT_TRUE(logging.has("[FilesCleanup] [DEBUG] cleanup"));
    EXPECT_TRUE(
        logging.has("[FilesCleanup] [DEBUG] delete file ok with path= " + at("notes.xml.bak").string()));
}

TEST_F(FilesCleanupTest, ANewRunWritingBeforeTheDeletionsAreDoneKeepsItsFiles) {
    saveAll(tinyModule(2), "menus");
    // The cleanup object is gone at the end of this statement, yet the atlas1 files of the first
    // run still disappear on the next turn, so the queued deletions do not need it.
    FilesCleanup(storage).cleanup();
    outcomes.clear();
    saveAll(tinyModule(1), "menus");  // the next run writes before the next turn
    nextTurn();

    EXPECT_EQ(outcomes,
              (Names{FilesSaverEventType::EXPORTER_DATA_COMPLETE, FilesSaverEventType::ASSETS_XML_COMPLETE}));
    EXPECT_EQ(topLevel(),
              (Names{"assets.xml", "atlas0_menus.png", "atlas0_menus.xml", "configXml_menus.xml"}));
}

TEST_F(FilesCleanupTest, ADestroyedCleanupDeletesNothing) {
    put("assets.xml");
    FilesCleanup cleanup(storage);
    cleanup.destroy();
    cleanup.cleanup();
    nextTurn();
    EXPECT_TRUE(fs::exists(at("assets.xml")));
}

}  // namespace
}  // namespace quintavo
