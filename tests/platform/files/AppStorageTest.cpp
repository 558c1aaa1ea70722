/*
 * Checks a flat folder of files: whole-file writes and reads, listing, refused names, links and
 * queued deletions. Every test gets its own temporary folder with the storage root one level below
 * it, so files can also be planted outside the root. Writes and reads take effect at once, while
 * deletions wait on a task queue that the fixture owns and run when nextTurn() drains it. A
 * refused name gives false or no value, never an exception, and a deletion reports its outcome
 * through its callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/store/TemporaryFolder.hpp"
#include "support/TraceCapture.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace quintavo::platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class AppStorageTest : public ::testing::Test {
protected:
    AppStorageTest() : root(folder.path() / "storage"), storage(root, tasks) {}

    // Plays the part of the next turn. Until it is called, queued deletions stay undone and their
    // callbacks silent, as long as their storage lives.
    void nextTurn() { tasks.drain(guard); }
    // Lists paths, not contents, of the whole tree. Sorted because directory iteration has no
    // fixed order and two listings are compared with each other.
    Names everythingUnder(const fs::path& path) const {
        Names names;
        for (const auto& entry : fs::recursive_directory_iterator(path)) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declaration order matters: root is derived from folder, and storage is built from root and
    // tasks. Destruction runs backwards, so storage goes while its queue and its folder are still
    // there.
    test::TemporaryFolder folder;
    fs::path root;
    ZeroDelayQueue tasks;
    ErrorGuard guard;
    AppStorage storage;
};

TEST_F(AppStorageTest, WritesReplaceWholeFilesAndLeaveNoTemporaryFileBehind) {
    ASSERT_TRUE(fs::is_directory(root));
    EXPECT_TRUE(storage.writeText("configXml_menus.xml", "a much longer first text"));
    // Shorter than the first text, so a write that did not replace the whole file would leave a
    // tail to be read back.
    EXPECT_TRUE(storage.writeText("configXml_menus.xml", "short"));
    EXPECT_EQ(storage.readText("configXml_menus.xml"), "short");
    // The zero byte and 0xff would be cut or altered if bytes were handled as text.
    const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x00, 0xff};
    EXPECT_TRUE(storage.writeBytes("atlas0_menus.png", png));
    EXPECT_EQ(storage.readBytes("atlas0_menus.png"), png);
    EXPECT_TRUE(storage.writeText("empty.xml", ""));
    // An empty file reads as an empty text, a missing one as no value at all; callers can tell the
    // two apart.
    EXPECT_EQ(storage.readText("empty.xml"), "");
    EXPECT_EQ(storage.listFiles(), (Names{"atlas0_menus.png", "configXml_menus.xml", "empty.xml"}));
    EXPECT_FALSE(storage.readText("missing.xml"));
    EXPECT_FALSE(storage.exists("missing.xml"));
}

TEST_F(AppStorageTest, ListingHoldsTopLevelFilesOnly) {
    // Paths given to put() start at the temporary folder, not at the storage root, hence the
    // "storage/" in front.
    folder.put("storage/store/Quintavo.json", "{}");
    folder.put("storage/assets.xml", "<assets/>");
    folder.put("storage/half.png.~writing", "interrupted write");
    EXPECT_EQ(storage.listFiles(), (Names{"assets.xml"}));
    EXPECT_FALSE(storage.exists("store"));
}

TEST_F(AppStorageTest, NamesThatCouldLeaveTheFolderAreRefusedForEveryOperation) {
    quintavo::test::TraceCapture trace;
    folder.put("outside.xml", "keep me");
    const Names before = everythingUnder(folder.path());
    // Covers steps to the parent, an absolute path, a subfolder, an empty name, the dot names, a
    // backslash, a control character and the suffix kept for unfinished writes.
    for (const std::string name : {"../outside.xml", "/tmp/x.xml", "store/Quintavo.json", "", ".", "..", "a\\b.xml",
                                   "x\n.xml", "a.xml.~writing"}) {
        EXPECT_FALSE(storage.writeText(name, "overwritten")) << name;
        EXPECT_FALSE(storage.readText(name)) << name;
        EXPECT_FALSE(storage.exists(name)) << name;
        // Starts as true so that the check below passes only if the callback really ran and
        // reported false.
        bool reported = true;
        storage.deleteFile(name, [&](bool deleted) { reported = deleted; });
        nextTurn();
        EXPECT_FALSE(reported) << name;
    }
    // The tree is taken from above the root, so a file that got out into the parent folder would
    // show as well.
    EXPECT_EQ(everythingUnder(folder.path()), before);
    EXPECT_FALSE(trace.lines.empty());
}

// A file of the storage replaced by a link, even to a file of the same content, is not one of its
// files: not listed, not there, not read through. Deleting the name takes the link, never its target.
TEST_F(AppStorageTest, ALinkInTheFolderIsNoFileOfIt) {
    quintavo::test::TraceCapture trace;
    folder.put("outside.xml", "<assets/>");
    storage.writeText("inside.xml", "<assets/>");
    fs::create_directories(folder.path() / "somewhere");
    struct Case {
        const char* name;
        fs::path target;
    };
    // The link itself decides, not where it leads: again.xml points to a proper file of this very
    // storage and is still refused.
    const Case cases[] = {{"assets.xml", folder.path() / "outside.xml"},
                          {"again.xml", root / "inside.xml"},
                          {"dangling.xml", folder.path() / "missing.xml"},
                          {"folder.xml", folder.path() / "somewhere"}};
    for (const Case& c : cases) fs::create_symlink(c.target, root / c.name);
    EXPECT_EQ(storage.listFiles(), Names{"inside.xml"});
    for (const Case& c : cases) {
        EXPECT_FALSE(storage.exists(c.name)) << c.name;
        EXPECT_FALSE(storage.readText(c.name)) << c.name;
        EXPECT_FALSE(storage.readBytes(c.name)) << c.name;
    }

    bool deleted = false;
    storage.deleteFile("assets.xml", [&](bool outcome) { deleted = outcome; });
    nextTurn();
    EXPECT_TRUE(deleted);
    // symlink_status looks at the link itself; following it would ask about the target instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "assets.xml")));
    EXPECT_EQ(test::TemporaryFolder::read(folder.path() / "outside.xml"), "<assets/>");
    // A write puts a file of its own in the link's place and leaves the target alone.
    EXPECT_TRUE(storage.writeText("again.xml", "new"));
    EXPECT_EQ(storage.readText("again.xml"), "new");
    // again.xml was a link to this file, so a write through the link would have left "new" here.
    EXPECT_EQ(storage.readText("inside.xml"), "<assets/>");
}

TEST_F(AppStorageTest, FailedWriteReportsFailureAndKeepsWhatWasThere) {
    fs::create_directories(root / "taken.xml");  // a folder where the file would go
    EXPECT_FALSE(storage.writeText("taken.xml", "text"));
    EXPECT_TRUE(fs::is_directory(root / "taken.xml"));
    EXPECT_TRUE(storage.listFiles().empty());  // no temporary file left either
    // Asked of the disk directly, because listFiles() passes over names with this suffix.
    EXPECT_FALSE(fs::exists(root / "taken.xml.~writing"));
}

TEST_F(AppStorageTest, DeletionsHappenOnTheNextTurnAndReportTheirOutcome) {
    storage.writeText("atlas0_menus.xml", "x");
    fs::create_directories(root / "folder.xml");
    std::vector<std::pair<std::string, bool>> reports;
    for (const std::string name : {"atlas0_menus.xml", "missing.xml", "folder.xml"}) {
        // The name is captured by value, since the loop variable is gone by the time the queue
        // runs the callback.
        storage.deleteFile(name, [&reports, name](bool deleted) { reports.emplace_back(name, deleted); });
    }
    EXPECT_TRUE(storage.exists("atlas0_menus.xml"));  // nothing yet
    EXPECT_TRUE(reports.empty());
    // Deletions bound to fail count too: whether the file exists is settled on the turn, not when
    // it is asked for.
    EXPECT_EQ(storage.pendingDeletions(), 3u);
    nextTurn();
    EXPECT_FALSE(storage.exists("atlas0_menus.xml"));
    EXPECT_TRUE(fs::is_directory(root / "folder.xml"));  // folders are never deleted
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{
                           {"atlas0_menus.xml", true}, {"missing.xml", false}, {"folder.xml", false}}));
    EXPECT_EQ(storage.pendingDeletions(), 0u);
}

TEST_F(AppStorageTest, WriteAfterAQueuedDeletionOfTheSameNameKeepsTheNewFile) {
    storage.writeText("assets.xml", "old");
    bool reported = false;
    storage.deleteFile("assets.xml", [&](bool deleted) { reported = deleted; });
    // Overtakes the queued deletion. The turn must leave the new file alone and still report true,
    // as the old file is gone.
    storage.writeText("assets.xml", "new");
    nextTurn();
    EXPECT_TRUE(reported);
    EXPECT_EQ(storage.readText("assets.xml"), "new");
}

TEST_F(AppStorageTest, DeletionStillQueuedWhenTheStorageGoesIsDone) {
    bool called = false;
    {
        // Shares root and queue with the fixture's storage. Going out of scope carries out the
        // waiting deletion at once, but drops its callback.
        AppStorage shortLived(root, tasks);
        shortLived.writeText("a.png", "x");
        shortLived.deleteFile("a.png", [&](bool) { called = true; });
    }
    EXPECT_FALSE(fs::exists(root / "a.png"));
    nextTurn();  // the task went with its storage
    EXPECT_FALSE(called);
}

TEST_F(AppStorageTest, StoredPathsAreAcceptedOnlyForFilesDirectlyInsideTheFolder) {
    // Nothing is written in this test: resolve() and nameOf() work on paths whose files need not
    // exist.
    const fs::path written = *storage.resolve("atlas0_menus.png");
    EXPECT_EQ(storage.nameOf(written), "atlas0_menus.png");
    EXPECT_EQ(storage.nameOf(root / "." / "atlas0_menus.png"), "atlas0_menus.png");
    for (const fs::path& path : {root / "store" / "Quintavo.json", root / ".." / "atlas0_menus.png",
                                 folder.path() / "atlas0_menus.png", fs::path("atlas0_menus.png"), root,
                                 fs::path("/etc/passwd"), root / "a.png.~writing"}) {
        EXPECT_FALSE(storage.nameOf(path)) << path;
    }
}

TEST_F(AppStorageTest, ARootGivenWithATrailingSeparatorStillAcceptsItsOwnFiles) {
    // The form SDL_GetPrefPath gives the folder in.
    AppStorage slashed(root.string() + "/", tasks);
    const fs::path written = *slashed.resolve("assets.xml");
    EXPECT_EQ(written, root / "assets.xml");
    EXPECT_EQ(slashed.nameOf(written), "assets.xml");
    // A path made by the storage whose root has no trailing separator is accepted too, so both
    // spellings name the same folder.
    EXPECT_EQ(slashed.nameOf(*storage.resolve("assets.xml")), "assets.xml");
}

}  // namespace
}  // namespace quintavo::platform
