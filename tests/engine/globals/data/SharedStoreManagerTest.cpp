/*
 * Runs SharedStoreManager against real files in a temporary folder and compares what it returns
 * with what is on disk. The manager reads its file in the constructor, so a test that needs given
 * contents writes them first; a write made behind a live manager shows whether a later call
 * rewrites the file. The data sits in memory and in a JSON file under "sharedData", and the
 * failure tests show where the two differ. Error lines are read from the recorded log.
 */
#include "engine/globals/data/SharedStoreManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files/FileIo.hpp"
#include "platform/store/LocalStore.hpp"
#include "support/RecordedLogging.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class SharedStoreManagerTest : public ::testing::Test {
protected:
    // The manager adds the store folder and the .json ending itself; the tests pass just the base
    // folder and the name.
    fs::path storeFile() const { return folder.path() / "store" / "Quintavo.json"; }
    json onDisk() const { return test::TemporaryFolder::readJson(storeFile()); }
    void writeOnDisk(const std::string& text) const { test::TemporaryFolder::write(storeFile(), text); }
    bool logged(const std::string& prefix) const { return logging.hasPrefix(prefix); }
    std::vector<std::string> storeFolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(storeFile().parent_path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    test::RecordedLogging logging;
    test::TemporaryFolder folder;
};

constexpr const char* LOAD_ERROR_LINE = "[SharedStoreManager] [ERROR] FATAL!!!! Couldn't load data from sharedStore";
constexpr const char* SAVE_ERROR_LINE =
    "[SharedStoreManager] [ERROR] Couldn't save in SharedStore. Couldn't get SharedStore";

// A missing file is a normal start: the constructor writes the table without waiting for a save
// and logs nothing.
TEST_F(SharedStoreManagerTest, FirstLaunchWritesAnEmptyTableAtOnce) {
    SharedStoreManager store("Quintavo", folder.path());
    EXPECT_EQ(onDisk(), json({{"sharedData", json::object()}}));
    EXPECT_EQ(store.getData("volume"), std::nullopt);
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(SharedStoreManagerTest, ValuesRoundTripThroughANewManagerWithTheirTypes) {
    {
        // This manager ends with the block, so the second one can get the values only from the
        // file.
        SharedStoreManager store("Quintavo", folder.path());
        EXPECT_TRUE(store.saveData("volume", 0));
        EXPECT_TRUE(store.saveData("playerScore", 1234.5));
        EXPECT_TRUE(store.saveData("version", "v 1.0.1__480x800"));
        EXPECT_TRUE(store.saveData("tutorial", "1"));
    }
    SharedStoreManager reopened("Quintavo", folder.path());
    EXPECT_EQ(reopened.getData("volume"), json(0));
    EXPECT_EQ(reopened.getData("playerScore"), json(1234.5));
    EXPECT_EQ(reopened.getData("version"), json("v 1.0.1__480x800"));
    // A text that looks like a number stays a text.
    ASSERT_TRUE(reopened.getData("tutorial"));
    EXPECT_TRUE(reopened.getData("tutorial")->is_string());
    // Writes go through a temporary file that is renamed away: nothing else is left beside the store.
    EXPECT_EQ(storeFolderEntries(), std::vector<std::string>{"Quintavo.json"});
}

TEST_F(SharedStoreManagerTest, OverwriteDecidesOnlyForAPresentValueAndEverySaveWrites) {
    struct Case {
        const char* name;
        std::optional<json> before;
        bool overwrite;
        json expected;
    };
    // The key is left out for nullopt, while json(nullptr) writes it with a null value; both let 7
    // in without overwrite. A present 5 stays unless overwrite is set.
    const Case cases[] = {
        {"absent key, keep", std::nullopt, false, 7},
        {"null value counts as free", json(nullptr), false, 7},
        {"present value kept", json(5), false, 5},
        {"present value replaced", json(5), true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json table = json::object();
        if (c.before) table["k"] = *c.before;
        writeOnDisk(json({{"sharedData", table}}).dump());
        SharedStoreManager store("Quintavo", folder.path());
        writeOnDisk(R"({"sharedData":{"marker":1}})");  // shows whether the save wrote the table
        // The result tells whether the table was written, not whether the value changed: the kept
        // 5 also returns true, and the file goes from the marker to k = 5.
        EXPECT_TRUE(store.saveData("k", 7, c.overwrite));
        EXPECT_EQ(store.getData("k"), c.expected);
        EXPECT_EQ(onDisk()["sharedData"], json({{"k", c.expected}}));
    }
}

TEST_F(SharedStoreManagerTest, ClearDataLeavesAnEmptyTableOnDisk) {
    SharedStoreManager store("Quintavo", folder.path());
    store.saveData("volume", 1);
    EXPECT_TRUE(store.clearData());
    EXPECT_EQ(onDisk(), json({{"sharedData", json::object()}}));
    EXPECT_EQ(store.getData("volume"), std::nullopt);
}

TEST_F(SharedStoreManagerTest, DestroyWritesTheTableOnceMoreAndThenServesNothing) {
    SharedStoreManager store("Quintavo", folder.path());
    store.saveData("volume", 1);
    // The marker replaces the saved file, so finding volume again proves that destroy() wrote the
    // table from memory.
    writeOnDisk(R"({"sharedData":{"marker":1}})");
    store.destroy();
    EXPECT_EQ(onDisk()["sharedData"], json({{"volume", 1}}));
    EXPECT_EQ(store.getData("volume"), std::nullopt);
    EXPECT_FALSE(store.saveData("volume", 0));
    EXPECT_EQ(onDisk()["sharedData"], json({{"volume", 1}}));
}

TEST_F(SharedStoreManagerTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // In order: cut-off JSON, an array at the top, an empty file, a text at the top, and a table
    // that is not an object. Each must end up unchanged in the .corrupt copy.
    const char* contents[] = {"{\"sharedData\": {\"volume\": 1", "[1, 2]", "", "\"text\"", R"({"sharedData": 5})"};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        // The log and the copy from the round before are removed, so the checks below can be met
        // by this round alone.
        logging.lines().clear();
        fs::remove(storeFile().string() + ".corrupt");
        writeOnDisk(content);
        SharedStoreManager store("Quintavo", folder.path());
        EXPECT_EQ(test::TemporaryFolder::read(storeFile().string() + ".corrupt"), content);
        EXPECT_TRUE(logged("[SharedStoreManager] [ERROR] Store file "));
        EXPECT_EQ(store.getData("volume"), std::nullopt);
        EXPECT_TRUE(store.saveData("volume", 0));
        EXPECT_EQ(onDisk(), json({{"sharedData", {{"volume", 0}}}}));
    }
}

// "sharedData" holding `levels` nested arrays around a 1: the file nests levels + 2 deep.
std::string nestedStoreFile(int levels) {
    // One level gives {"sharedData":{"deep":[1]}}, which is three deep: the two objects and the
    // array.
    return R"({"sharedData":{"deep":)" + std::string(static_cast<size_t>(levels), '[') + "1" +
           std::string(static_cast<size_t>(levels), ']') + "}}";
}

// A file nested deep enough to exhaust the stack when copied must not stop every start.
TEST_F(SharedStoreManagerTest, AFileNestedTooDeepIsMovedAsideAndTheStoreStartsEmpty) {
    // The limit is 8, so MAX_DEPTH - 1 gives 7 arrays and a depth of 9, the first one refused;
    // 200000 covers the size that could exhaust the stack.
    for (const int levels : {platform::LocalStore::MAX_DEPTH - 1, 200000}) {
        SCOPED_TRACE(levels);
        logging.lines().clear();
        const std::string content = nestedStoreFile(levels);
        writeOnDisk(content);
        SharedStoreManager store("Quintavo", folder.path());
        EXPECT_EQ(test::TemporaryFolder::read(storeFile().string() + ".corrupt"), content);
        EXPECT_TRUE(logged("[SharedStoreManager] [ERROR] Store file "));
        EXPECT_TRUE(logging.contains("nests deeper than 8 levels"));
        EXPECT_EQ(store.getData("deep"), std::nullopt);
        EXPECT_TRUE(store.saveData("volume", 0));
        EXPECT_EQ(onDisk(), json({{"sharedData", {{"volume", 0}}}}));
    }
}

// The deepest file allowed is kept as it is, and rewritten compactly: an indented rewrite grows
// with the square of the nesting.
TEST_F(SharedStoreManagerTest, AFileAtTheDepthLimitIsKeptAndRewrittenCompactly) {
    // Six arrays inside two objects make exactly 8.
    const std::string content = nestedStoreFile(platform::LocalStore::MAX_DEPTH - 2);
    writeOnDisk(content);
    SharedStoreManager store("Quintavo", folder.path());
    EXPECT_TRUE(logging.lines().empty());
    EXPECT_TRUE(store.saveData("volume", 1));
    // The raw text is compared because parsing would hide added spaces and line breaks.
    EXPECT_EQ(test::TemporaryFolder::read(storeFile()), R"({"sharedData":{"deep":[[[[[[1]]]]]],"volume":1}})");
}

TEST_F(SharedStoreManagerTest, AFailedWriteKeepsTheNewValuesInMemoryAndTheOldFileIntact) {
    writeOnDisk(R"({"sharedData":{"volume":1}})");
    SharedStoreManager store("Quintavo", folder.path());
    // A folder where the temporary file should go makes the next write fail.
    const fs::path blocker = storeFile().string() + platform::FileIo::TEMPORARY_SUFFIX;
    fs::create_directories(blocker);

    EXPECT_FALSE(store.saveData("volume", 0));
    EXPECT_TRUE(logged(SAVE_ERROR_LINE));
    EXPECT_EQ(store.getData("volume"), json(0));
    EXPECT_EQ(onDisk(), json({{"sharedData", {{"volume", 1}}}}));

    // The folder must be gone before the next save. That save writes the whole table, so volume =
    // 0, which failed to reach the disk before, arrives together with tutorial.
    fs::remove(blocker);
    EXPECT_TRUE(store.saveData("tutorial", "1"));
    EXPECT_EQ(onDisk(), json({{"sharedData", {{"volume", 0}, {"tutorial", "1"}}}}));
}

TEST_F(SharedStoreManagerTest, AStorageFolderThatCannotHoldFilesKeepsATableForTheRun) {
    // The app-storage path runs through a regular file, so no write can ever succeed.
    const fs::path regularFile = folder.path() / "file";
    test::TemporaryFolder::write(regularFile, "x");
    SharedStoreManager store("Quintavo", regularFile / "app");
    EXPECT_TRUE(logged(LOAD_ERROR_LINE));
    EXPECT_FALSE(logged(SAVE_ERROR_LINE));  // the first open reports its own failure only

    // The save fails on disk but the value still enters the table in memory, so both keys can be
    // read back during the run.
    EXPECT_FALSE(store.saveData("volume", 0));
    EXPECT_TRUE(logged(SAVE_ERROR_LINE));
    EXPECT_FALSE(store.saveData("playerScore", 40));
    EXPECT_EQ(store.getData("volume"), json(0));
    EXPECT_EQ(store.getData("playerScore"), json(40));
}

TEST_F(SharedStoreManagerTest, AStoreThatCannotBeOpenedRefusesEveryWrite) {
    struct Case {
        const char* name;
        std::string storeName;
        bool fileIsAFolder;
    };
    const Case cases[] = {
        {"store file is a folder", "Quintavo", true},
        {"name with a path in it", "../Quintavo", false},
        {"empty name", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logging.lines().clear();
        if (c.fileIsAFolder) fs::create_directories(storeFile());
        SharedStoreManager store(c.storeName, folder.path());
        EXPECT_TRUE(logged(LOAD_ERROR_LINE));
        EXPECT_FALSE(store.saveData("volume", 0));
        EXPECT_TRUE(logged(SAVE_ERROR_LINE));
        // Here no table is kept in memory either, unlike the case of a storage folder that cannot
        // hold files.
        EXPECT_EQ(store.getData("volume"), std::nullopt);
        // From the store folder, ../Quintavo would lead to this path, one level up.
        EXPECT_FALSE(fs::exists(folder.path() / "Quintavo.json"));
        // Takes away the folder made in place of the file, so the next names start without it.
        fs::remove_all(folder.path() / "store");
    }
}

}  // namespace
}  // namespace quintavo
