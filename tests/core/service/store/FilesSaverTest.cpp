/*
 * Runs a FilesSaver against a real folder on disk and compares the files it leaves, the outcomes
 * it passes to its callback and the lines it logs. A module goes in through saveFromRasterizer,
 * which writes the configuration document, then the image and document of one atlas after another,
 * and ends in a single outcome; saveAssetsXml afterwards writes the list of the modules saved so
 * far. Snapshots take a separate path and answer with a bool instead of an outcome. The fixture's
 * outcomes list collects what the callback receives, so tests that loop over cases must clear it
 * between them.
 */
#include "core/service/filessaver/FilesSaver.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/service/filessaver/FilesSaverEventType.hpp"
#include "core/service/filessaver/StoredAssetList.hpp"
#include "core/service/store/StoreFixture.hpp"
#include "errors/KelvornError.hpp"
#include "platform/files/FileIo.hpp"
#include "platform/image/PngCodec.hpp"
#include "support/RefusedConstruction.hpp"

namespace quintavo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using Type = FilesSaverEventType;

constexpr const char* MENUS = "menus";

// A texture item of one colour, optionally shown in a frame.
TextureItem item(const std::string& name, int width = 1, int height = 1, uint32_t rgb = 0x00FF00,
                 PackRect frame = {}) {
    // The fill is given as colour and alpha apart: 0x00FF00 with alpha 1 reads back from the PNG
    // as 0xFF00FF00, the value the snapshot test compares with.
    auto bitmap = std::make_unique<platform::ArtBitmap>(width, height);
    bitmap->fill(rgb, 1);
    return TextureItem(std::move(bitmap), name, frame.x, frame.y, frame.width, frame.height);
}

class FilesSaverTest : public test::StoreFixture {
  protected:
    // The stored list's modules and assets as "module id: asset type id file, ..." lines.
    Names storedEntries() {
        // A list that does not load fails the expectation but still returns, with no entries,
        // because ASSERT macros cannot be used in a function that returns a value. Paths are cut
        // to their file names since the stored ones are absolute and depend on where the storage
        // folder lies.
        pugi::xml_document list;
        EXPECT_TRUE(list.load_string(read("assets.xml").c_str()));
        Names entries;
        for (const auto& module : list.child("assets").children("module")) {
            std::string entry = std::string(module.attribute("id").value()) + ":";
            for (const auto& asset : module.children("asset")) {
                entry += std::string(" ") + asset.attribute("type").value() + " " +
                         asset.attribute("id").value() + " " +
                         fs::path(asset.attribute("path").value()).filename().string();
            }
            entries.push_back(entry);
        }
        return entries;
    }
};

TEST_F(FilesSaverTest, WritesTheModuleFilesAndTheStoredListThatNamesThem) {
    const auto module = tinyModule(2);
    saveAll(module, MENUS);

    EXPECT_EQ(outcomes, (Names{Type::EXPORTER_DATA_COMPLETE, Type::ASSETS_XML_COMPLETE}));
    EXPECT_EQ(topLevel(), (Names{"assets.xml", "atlas0_menus.png", "atlas0_menus.xml", "atlas1_menus.png",
                                 "atlas1_menus.xml", "configXml_menus.xml"}));
    EXPECT_EQ(read("configXml_menus.xml"), CONFIG_TEXT);
    // The atlas document names its image without the module suffix: atlas0_menus.xml says
    // atlas0.png although the image is stored as atlas0_menus.png. Code that looks up the image by
    // this attribute has to allow for that.
    for (int i = 0; i < 2; ++i) {
        const std::string index = std::to_string(i);
        EXPECT_EQ(
            read("atlas" + index + "_menus.xml"),
            "<TextureAtlas imagePath=\"atlas" + index + ".png\"><SubTexture name=\"region" + index +
                "\" x=\"0\" y=\"0\" width=\"2\" height=\"1\" frameX=\"0\" frameY=\"0\" frameWidth=\"0\" "
                "frameHeight=\"0\"/></TextureAtlas>");
        // Compared as decoded pixels, so a change in PNG compression does not break the test while
        // a changed pixel does.
        EXPECT_EQ(platform::PngCodec::read(at("atlas" + index + "_menus.png").string()),
                  module.atlases[i].bitmap);
    }

    // Each asset names its file by the absolute path in app storage, with the file's size and digest.
    const auto asset = [&](const std::string& type, const std::string& id, const std::string& file) {
        // Size and digest are worked out from the file as it lies on disk, so the list must
        // describe the bytes really written, the encoded PNG included.
        const std::string content = read(file);
        return "<asset type=\"" + type + "\" id=\"" + id + "\" path=\"" + at(file).string() + "\" size=\"" +
               std::to_string(content.size()) + "\" sha256=\"" + StoredAssetList::digest(content) + "\"/>";
    };
    EXPECT_EQ(read("assets.xml"),
              "<assets><module id=\"menus\">" + asset("xml", "configXml", "configXml_menus.xml") +
                  asset("img", "atlas0", "atlas0_menus.png") + asset("xml", "atlas0", "atlas0_menus.xml") +
                  asset("img", "atlas1", "atlas1_menus.png") + asset("xml", "atlas1", "atlas1_menus.xml") +
                  "</module></assets>");

    EXPECT_TRUE(logging.has("[FilesSaver] [DEBUG] Saving file at " + at("atlas1_menus.png").string()));
    EXPECT_TRUE(logging.hasPrefix("[FilesSaver] [DEBUG] Total time encode and output data "));
}

// Fixed values are needed here: the test above computes its expected digests with the same
// function and would still pass if the algorithm changed.
TEST_F(FilesSaverTest, TheDigestIsSha256) {
    EXPECT_EQ(StoredAssetList::digest("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(StoredAssetList::digest(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(FilesSaverTest, AModuleWithoutAtlasesIsItsConfigurationAlone) {
    saveAll(tinyModule(0), MENUS);
    EXPECT_EQ(outcomes, (Names{Type::EXPORTER_DATA_COMPLETE, Type::ASSETS_XML_COMPLETE}));
    EXPECT_EQ(storedEntries(), (Names{"menus: xml configXml configXml_menus.xml"}));
}

TEST_F(FilesSaverTest, AModuleIsWrittenAndReportedBeforeTheNextStarts) {
    auto saver = std::make_shared<FilesSaver>(storage);
    std::vector<Names> filesAtEachOutcome;
    // Takes a picture of the folder at the moment of each report, which shows the order of writing
    // and reporting that a look at the end could not.
    saver->setCallback([&](const std::string&) { filesAtEachOutcome.push_back(topLevel()); });
    saver->saveFromRasterizer(tinyModule(1), MENUS);
    saver->saveFromRasterizer(tinyModule(0), "levels");
    saver->saveAssetsXml();

    ASSERT_EQ(filesAtEachOutcome.size(), 3u);
    EXPECT_EQ(filesAtEachOutcome[0], (Names{"atlas0_menus.png", "atlas0_menus.xml", "configXml_menus.xml"}));
    // The three files of the first module plus configXml_levels.xml; assets.xml is not there yet.
    EXPECT_EQ(filesAtEachOutcome[1].size(), 4u);
    EXPECT_EQ(storedEntries(),
              (Names{"menus: xml configXml configXml_menus.xml img atlas0 atlas0_menus.png xml "
                     "atlas0 atlas0_menus.xml",
                     "levels: xml configXml configXml_levels.xml"}));
}

// Saving a module id again replaces its earlier entry. The first run lists menus with an atlas,
// the second saves it without one, and the list then shows its configuration alone, although no
// step here deletes the atlas files of the first run.
TEST_F(FilesSaverTest, ARetriedRunListsEachModuleOnceInTheOrderOfTheLastRun) {
    auto saver = makeSaver();
    fs::create_directory(at("configXml_levels.xml"));  // the first run fails at its second module
    saver->saveFromRasterizer(tinyModule(1), MENUS);
    saver->saveFromRasterizer(tinyModule(1), "levels");
    ASSERT_EQ(outcomes, (Names{Type::EXPORTER_DATA_COMPLETE, Type::ERROR_WHILE_EXPORTING}));

    fs::remove(at("configXml_levels.xml"));
    saver->saveFromRasterizer(tinyModule(0), MENUS);
    saver->saveFromRasterizer(tinyModule(1), "levels");
    saver->saveAssetsXml();
    EXPECT_EQ(storedEntries(),
              (Names{"menus: xml configXml configXml_menus.xml",
                     "levels: xml configXml configXml_levels.xml img atlas0 atlas0_levels.png xml atlas0 "
                     "atlas0_levels.xml"}));
}

// A folder where a file is to be written makes that write fail: the target is untouched, no
// temporary file is left, the module stops there and the failure is logged and reported.
TEST_F(FilesSaverTest, AFailedWriteIsReportedAndLeavesNothingHalfWritten) {
    struct Case {
        const char* blocked;
        Names outcomes;
        Names written;  // besides the blocked place
    };
    // The rows follow the order of writing. With atlas0_menus.xml blocked, the configuration and
    // the first image are already stored, and atlas1 is not begun. With assets.xml blocked the
    // module itself completes, so its success is reported before the list's failure.
    const std::vector<Case> cases{
        {"configXml_menus.xml", {Type::ERROR_WHILE_EXPORTING}, {}},
        {"atlas0_menus.png", {Type::ERROR_WHILE_EXPORTING}, {"configXml_menus.xml"}},
        {"atlas0_menus.xml", {Type::ERROR_WHILE_EXPORTING}, {"atlas0_menus.png", "configXml_menus.xml"}},
        {"assets.xml",
         {Type::EXPORTER_DATA_COMPLETE, Type::ERROR_WHILE_EXPORTING},
         {"atlas0_menus.png", "atlas0_menus.xml", "atlas1_menus.png", "atlas1_menus.xml",
          "configXml_menus.xml"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        fs::remove_all(storage->root());
        // Creates the storage root again along with the blocking folder, as the line before
        // removed both the root and the previous case's files.
        fs::create_directories(at(c.blocked));
        outcomes.clear();
        auto saver = makeSaver();
        saver->saveFromRasterizer(tinyModule(2), MENUS);
        // The list is requested only after a module that went through; asking for it after a
        // failure would add a second outcome to the one expected.
        if (outcomes.back() != Type::ERROR_WHILE_EXPORTING) saver->saveAssetsXml();

        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_TRUE(logging.has("[FilesSaver] [ERROR] Unable to write the file " + at(c.blocked).string()));
        Names expected = c.written;
        expected.push_back(c.blocked);
        std::sort(expected.begin(), expected.end());
        // An exact comparison of the folder's content, so a leftover temporary file would fail it
        // too.
        EXPECT_EQ(topLevel(), expected);
        EXPECT_TRUE(fs::is_empty(at(c.blocked)));
    }
}

// The module and the list report one failure apiece, while the refused snapshot shows in its
// return value, hence two outcomes for three calls.
TEST_F(FilesSaverTest, ADiskThatRefusesWritesFailsEveryWrite) {
    fs::remove_all(storage->root());
    test::TemporaryFolder::write(storage->root(), "not a folder");  // every file's parent is a file
    auto saver = makeSaver();
    saver->saveFromRasterizer(tinyModule(1), MENUS);
    saver->saveAssetsXml();
    EXPECT_FALSE(saver->saveFromRasterizerSnapshot(item("play000")));

    EXPECT_EQ(outcomes, (Names{Type::ERROR_WHILE_EXPORTING, Type::ERROR_WHILE_EXPORTING}));
    EXPECT_TRUE(logging.has("[FilesSaver] [ERROR] Unable to write the file " + at("assets.xml").string()));
    EXPECT_EQ(test::TemporaryFolder::read(storage->root()), "not a folder");
}

TEST_F(FilesSaverTest, UnsafeNamesAndMissingDataAreRefusedBeforeTheirFileIsWritten) {
    auto saver = makeSaver();
    saver->saveFromRasterizer(tinyModule(1), "../menus");
    EXPECT_FALSE(saver->saveFromRasterizerSnapshot(item("../play000")));
    EXPECT_FALSE(saver->saveFromRasterizerSnapshot(item("play000"), "../menus"));
    EXPECT_TRUE(
        logging.has("[FilesSaver] [ERROR] Unable to export data of module ../menus: its file names are not "
                    "safe"));
    EXPECT_TRUE(topLevel().empty());
    // Counts what lies directly in the test's temporary folder: a name that climbed out through
    // "../" would add a second entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    auto withoutDocument = tinyModule(1);
    withoutDocument.configXml.clear();
    saver->saveFromRasterizer(withoutDocument, MENUS);
    EXPECT_TRUE(logging.has("[FilesSaver] [ERROR] Unable to export NULL data! path configXml_menus.xml"));

    auto emptyImage = tinyModule(1);
    emptyImage.atlases[0].bitmap = platform::Bitmap();
    saver->saveFromRasterizer(emptyImage, MENUS);
    EXPECT_TRUE(logging.hasPrefix("[FilesSaver] [ERROR] Unable to encode the image atlas0_menus.png: "));

    EXPECT_EQ(outcomes,
              (Names{Type::ERROR_WHILE_EXPORTING, Type::ERROR_WHILE_EXPORTING, Type::ERROR_WHILE_EXPORTING}));
    // Left by the last module, whose configuration was written before its empty image failed to
    // encode. The module without a document stopped at its first file.
    EXPECT_EQ(topLevel(), (Names{"configXml_menus.xml"}));
}

TEST_F(FilesSaverTest, ASnapshotIsWrittenByItsTextureNameInItsFrameWithoutCallback) {
    auto saver = makeSaver();
    EXPECT_TRUE(saver->saveFromRasterizerSnapshot(item("play000", 3, 2)));
    EXPECT_EQ(platform::PngCodec::read(at("play000.png").string()), platform::Bitmap(3, 2, 0xFF00FF00u));

    // A clip frame shows inside the clip's union box: 2 across and 1 down in a box of 5 x 4.
    EXPECT_TRUE(saver->saveFromRasterizerSnapshot(item("play001", 3, 2, 0x00FF00, {-2, -1, 5, 4}), "menus"));
    // The frame's negative offset becomes the position of the image: -2, -1 puts the 3 x 2 picture
    // at 2, 1 in the 5 x 4 box, leaving two clear columns on the left and one clear row above and
    // below.
    platform::Bitmap framed(5, 4, 0x00FFFFFFu);
    framed.fillRect(2, 1, 3, 2, 0xFF00FF00u);
    EXPECT_EQ(platform::PngCodec::read(at("menus/play001.png").string()), framed);

    TextureItem released = item("play002");
    released.destroy();  // its bitmap has gone into an atlas; destroying it also forgets the name
    // Named again so that the missing bitmap is what gets refused, and the logged path can be
    // checked.
    released.setTextureName("play002");
    EXPECT_FALSE(saver->saveFromRasterizerSnapshot(released));
    EXPECT_TRUE(logging.has("[FilesSaver] [ERROR] Unable to export NULL data! path play002.png"));

    test::TemporaryFolder::write(at("levels"), "a file where the module's folder should be");
    EXPECT_FALSE(saver->saveFromRasterizerSnapshot(item("play000"), "levels"));
    EXPECT_TRUE(
        logging.has("[FilesSaver] [ERROR] Unable to write the file " + at("levels/play000.png").string()));
    // Neither the written nor the refused snapshots reached the callback.
    EXPECT_TRUE(outcomes.empty());
}

// The callback gives up the test's reference while the saver is still inside its call, so
// FilesSaver must not rely on that reference once it has reported. Both reporting calls are tried,
// each with a new saver.
TEST_F(FilesSaverTest, TheCallbackMayDropTheSaver) {
    std::shared_ptr<FilesSaver> saver = std::make_shared<FilesSaver>(storage);
    saver->setCallback([&](const std::string& type) {
        // Recorded before the reset, which may destroy the saver and this closure with it.
        outcomes.push_back(type);
        saver.reset();
    });
    auto* raw = saver.get();
    raw->saveFromRasterizer(tinyModule(1), MENUS);
    EXPECT_EQ(saver, nullptr);

    saver = std::make_shared<FilesSaver>(storage);
    saver->setCallback([&](const std::string& type) {
        outcomes.push_back(type);
        saver.reset();
    });
    raw = saver.get();
    raw->saveAssetsXml();
    EXPECT_EQ(outcomes, (Names{Type::EXPORTER_DATA_COMPLETE, Type::ASSETS_XML_COMPLETE}));
}

// The two calls differ in what still works: after cleanup a module is written but not reported,
// and a new callback can be set; after destroy nothing is written or reported, even with a
// callback set just before.
TEST_F(FilesSaverTest, CleanupForgetsTheCallbackAndDestroyEndsTheSaver) {
    auto saver = makeSaver();
    saver->cleanup();
    saver->saveFromRasterizer(tinyModule(0), MENUS);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(fs::exists(at("configXml_menus.xml")));

    saver->setCallback([this](const std::string& type) { outcomes.push_back(type); });
    saver->destroy();
    saver->saveAssetsXml();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(fs::exists(at("assets.xml")));
}

TEST(FilesSaverEventTypeTest, TheOutcomesAreTheSystemsOwnStringsAndTheHolderIsNoObject) {
    // Spelled out in full because the other tests compare through the constants and would not
    // notice a changed string.
    EXPECT_STREQ(Type::EXPORTER_DATA_COMPLETE, "FilesSaverEventType__save_from_rasterizer_complete");
    EXPECT_STREQ(Type::ASSETS_XML_COMPLETE, "FilesSaverEventType__assetsXml_complete");
    EXPECT_STREQ(Type::ERROR_WHILE_EXPORTING, "FilesSaverEventType__error_while_exporting");
    test::expectConstructionRefused<FilesSaverEventType, StoredAssetList>();
}

}  // namespace
}  // namespace quintavo
