/*
 * Runs the version checker on real files in a temporary app storage to pin down when stored art
 * may be used again. Apart from the test of the key itself, the tests write a finished preparation
 * for "menus", run a checker on it and judge the answer, in places with the exact log lines. The
 * app data object and the files on disk are two separate states: replacing appData plays a new
 * start of the app, while a file changed on disk has to be noticed by the next check.
 */
#include "core/service/versionchecker/VersionChecker.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/service/store/StoreFixture.hpp"

namespace quintavo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// First line of a check whose stored key fits, so the table's cases that get past the key begin
// with it and end with MODULE_FAILED.
constexpr const char* KEY_TRUE = "[VersionChecker] [DEBUG] sameAppVersion= true";
constexpr const char* MODULE_FAILED =
    "[VersionChecker] [WARNING] Module menus files aren't in place, break!!!";

class VersionCheckerTest : public test::StoreFixture {
  protected:
    // A finished preparation: the files of "menus" with one atlas, the list and the key.
    void prepare() {
        // The saver writes the files and the list but not the key, so the key is recorded
        // separately. It depends on the screen set at that moment, 480 x 800 from the fixture.
        saveAll(tinyModule(1), "menus");
        appData->setVersion(VersionChecker::currentVersionKey());
    }

    bool check() {
        // Drops what the preparation and earlier checks logged, so checkerLines() holds the lines
        // of the latest check alone.
        logging.lines().clear();
        // A new checker for each call carries nothing over from the last one, and it gets
        // whichever app data the test has put in appData by then.
        return VersionChecker(appData, storage).check();
    }

    Names checkerLines() {
        Names lines;
        // Lines with another prefix are left out, since the table compares the number and order of
        // the lines exactly.
        for (const auto& line : logging.lines()) {
            if (line.starts_with("[VersionChecker]")) lines.push_back(line);
        }
        return lines;
    }

    // Rewrites the stored list after changing its first asset.
    void editFirstAsset(const std::function<void(pugi::xml_node)>& edit) {
        // A failed ASSERT leaves this helper but not the calling test. The node handed to edit is
        // a handle into the document, so changes made through it are in the text saved below. The
        // first asset is the configuration document, which is why the cases that use this expect
        // configXml_menus.xml in the log.
        pugi::xml_document list;
        ASSERT_TRUE(list.load_string(read("assets.xml").c_str()));
        edit(list.child("assets").child("module").child("asset"));
        std::ostringstream text;
        list.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        test::TemporaryFolder::write(at("assets.xml"), text.str());
    }
    void setFirstPath(const std::string& path) {
        // Size and digest stay as they were, so the path is the one thing wrong with the asset.
        editFirstAsset([&](pugi::xml_node asset) { asset.attribute("path").set_value(path.c_str()); });
    }

    // The fixture's storage is built before this member, which launchAppData() relies on.
    std::shared_ptr<AppData> appData = launchAppData();
};

TEST_F(VersionCheckerTest, TheKeyNamesTheAppVersionAndTheScreenWhicheverWayItIsHeld) {
    EXPECT_EQ(VersionChecker::currentVersionKey(), "v 1.0.1__480x800");
    // Turning the device must not make the stored art look foreign: 800 x 480 gives the same
    // 480x800 in the key.
    AppSettings::setScreenResolution(800, 480);
    EXPECT_EQ(VersionChecker::currentVersionKey(), "v 1.0.1__480x800");
}

TEST_F(VersionCheckerTest, PassesWhenTheKeyAndEveryFileAreAsWrittenAndReadsThemAtEachCheck) {
    prepare();
    EXPECT_TRUE(check());
    EXPECT_EQ(checkerLines(), (Names{KEY_TRUE, "[VersionChecker] [DEBUG] Module menus files are in place"}));

    appData = launchAppData();  // the next start of the app
    EXPECT_TRUE(check());

    // The same app data has just passed, so a false answer here shows that the files are looked at
    // again.
    fs::remove(at("atlas0_menus.xml"));
    EXPECT_FALSE(check());
}

TEST_F(VersionCheckerTest, AStoredModuleWithoutAssetsPasses) {
    prepare();
    // With no asset listed there is nothing to compare and the module passes, unlike a list that
    // lacks the module, which fails in the table below.
    test::TemporaryFolder::write(at("assets.xml"), R"(<assets><module id="menus"/></assets>)");
    EXPECT_TRUE(check());
}

// Each case spoils a finished preparation in one way; the check answers false with these log
// lines (a line ending in "..." is matched by its beginning).
TEST_F(VersionCheckerTest, FailsWhenAnythingStoredIsMissingDamagedOrOutOfPlace) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        Names lines;
    };
    // One message covers a changed size, a changed content and a size or digest gone from the
    // list.
    const auto fileChanged = [&](const std::string& file) {
        return "[VersionChecker] [WARNING] File from module menus at location " + at(file).string() +
               " isn't the file that was written";
    };
    // The path appears as stored, except that a control character is logged as a question mark:
    // config, byte 1, .xml becomes config?.xml.
    const auto pathRefused = [&](const std::string& path) {
        return "[VersionChecker] [ERROR] File from module menus names a path outside the application storage "
               "directory: " +
               path;
    };
    // Beside the storage root, not in it, so wiping the root between cases leaves this file behind
    // and the loop removes it itself.
    const std::string outside = (folder.path() / "configXml_menus.xml").string();
    // The expected lines also fix the order of the check: key, list, module, then the asset's path
    // before its content. A wrong key ends the check at once, and an empty one without a log line.
    const std::vector<Case> cases{
        {"no key was ever recorded",
         [&] {
             fs::remove_all(storage->root() / "store");
             appData = launchAppData();
         },
         {}},
        {"an empty key", [&] { appData->setVersion(""); }, {}},
        {"a key of another screen",
         [&] { appData->setVersion("v 1.0.1__320x480"); },
         {"[VersionChecker] [DEBUG] oldVersion= v 1.0.1__320x480 , currentVersion= v 1.0.1__480x800",
          "[VersionChecker] [DEBUG] sameAppVersion= false"}},
        {"a key of another app version",
         [&] { appData->setVersion("v 1.0.0__480x800"); },
         {"[VersionChecker] [DEBUG] oldVersion= v 1.0.0__480x800 , currentVersion= v 1.0.1__480x800",
          "[VersionChecker] [DEBUG] sameAppVersion= false"}},
        {"no stored list",
         [&] { fs::remove(at("assets.xml")); },
         {KEY_TRUE, "[VersionChecker] [ERROR] assets.xml isn't in the application storage directory!!!",
          MODULE_FAILED}},
        {"app storage is a file, so nothing can be written or read there",
         [&] {
             // The app data object still answers with its key, so the check gets past the key and
             // stops at the list.
             fs::remove_all(storage->root());
             test::TemporaryFolder::write(storage->root(), "");
         },
         {KEY_TRUE, "[VersionChecker] [ERROR] assets.xml isn't in the application storage directory!!!",
          MODULE_FAILED}},
        {"a truncated stored list",
         [&] {
             const std::string list = read("assets.xml");
             test::TemporaryFolder::write(at("assets.xml"), list.substr(0, list.size() / 2));
         },
         {KEY_TRUE, "[VersionChecker] [ERROR] assets.xml read error ...", MODULE_FAILED}},
        {"a stored list without the module",
         [&] { test::TemporaryFolder::write(at("assets.xml"), R"(<assets><module id="levels"/></assets>)"); },
         {KEY_TRUE, "[VersionChecker] [ERROR] module with ID menus is null!!!", MODULE_FAILED}},
        {"a stored list of another root",
         [&] { test::TemporaryFolder::write(at("assets.xml"), R"(<list><module id="menus"/></list>)"); },
         {KEY_TRUE, "[VersionChecker] [ERROR] module with ID menus is null!!!", MODULE_FAILED}},
        {"a deleted file",
         [&] { fs::remove(at("atlas0_menus.png")); },
         {KEY_TRUE,
          "[VersionChecker] [WARNING] File from module menus isn't at location " +
              at("atlas0_menus.png").string(),
          MODULE_FAILED}},
        {"a truncated image",
         [&] { fs::resize_file(at("atlas0_menus.png"), fs::file_size(at("atlas0_menus.png")) / 2); },
         {KEY_TRUE, fileChanged("atlas0_menus.png"), MODULE_FAILED}},
        {"a document edited by hand to the same size",
         [&] {
             std::string text = read("configXml_menus.xml");
             // Both strings are 8 characters long, so the size still fits and the digest alone
             // gives the edit away.
             text.replace(text.find("name=\"0\""), 8, "name=\"1\"");
             test::TemporaryFolder::write(at("configXml_menus.xml"), text);
         },
         {KEY_TRUE, fileChanged("configXml_menus.xml"), MODULE_FAILED}},
        {"an asset whose digest was removed from the list",
         [&] { editFirstAsset([](pugi::xml_node asset) { asset.remove_attribute("sha256"); }); },
         {KEY_TRUE, fileChanged("configXml_menus.xml"), MODULE_FAILED}},
        {"an asset whose size was removed from the list",
         [&] { editFirstAsset([](pugi::xml_node asset) { asset.remove_attribute("size"); }); },
         {KEY_TRUE, fileChanged("configXml_menus.xml"), MODULE_FAILED}},
        {"a path outside app storage to a file of the same content",
         [&] {
             // The copy has the recorded size and digest, so it can be refused for its location
             // alone.
             fs::copy_file(at("configXml_menus.xml"), outside);
             setFirstPath(outside);
         },
         {KEY_TRUE, pathRefused(outside), MODULE_FAILED}},
        {"a path that leaves app storage by ..",
         [&] { setFirstPath((storage->root() / ".." / "configXml_menus.xml").string()); },
         {KEY_TRUE, pathRefused((storage->root() / ".." / "configXml_menus.xml").string()), MODULE_FAILED}},
        {"a path into a folder of app storage",
         [&] { setFirstPath((storage->root() / "store" / "Quintavo.json").string()); },
         {KEY_TRUE, pathRefused((storage->root() / "store" / "Quintavo.json").string()), MODULE_FAILED}},
        {"a relative path",
         [&] { setFirstPath("configXml_menus.xml"); },
         {KEY_TRUE, pathRefused("configXml_menus.xml"), MODULE_FAILED}},
        {"a path with a control character",
         [&] { setFirstPath((storage->root() / "config\x01.xml").string()); },
         {KEY_TRUE, pathRefused((storage->root() / "config?.xml").string()), MODULE_FAILED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty root, which also clears the plain file one case puts in
        // its place. The app data is launched after the wipe so that it doesn't bring along the
        // key of the case before.
        fs::remove_all(storage->root());
        fs::create_directories(storage->root());
        fs::remove(outside);
        appData = launchAppData();
        prepare();
        // Proves the preparation good first, so the failure below comes from the spoiling.
        ASSERT_TRUE(check());
        c.spoil();

        EXPECT_FALSE(check());
        const Names lines = checkerLines();
        // Equal sizes are needed before the loop indexes both lists; a mismatch ends the whole
        // test.
        ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& expected = c.lines[i];
            if (expected.ends_with("...")) {
                // Cuts the three dots off, so "read error ..." compares up to the space after
                // "error" and leaves the parser's own wording open.
                EXPECT_TRUE(lines[i].starts_with(expected.substr(0, expected.size() - 3))) << lines[i];
            } else {
                EXPECT_EQ(lines[i], expected);
            }
        }
    }
}

TEST_F(VersionCheckerTest, ADestroyedCheckerFails) {
    prepare();
    VersionChecker checker(appData, storage);
    // Storage and key are in order, so the false answer comes from destroy() alone.
    checker.destroy();
    EXPECT_FALSE(checker.check());
}

}  // namespace
}  // namespace quintavo
