/*
 * Checks the names built for generated files and the rule for what may serve as a file name. The
 * builders combine a module, art name or atlas index with a fixed pattern and give an empty
 * optional when a part is not acceptable, so callers must test the result before using it.
 */
#include "engine/gpu/utils/gpu_converter/consts/ConverterFileNames.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

TEST(ConverterFileNames, GeneratedFilesAndAssetIds) {
    EXPECT_EQ(ConverterFileNames::configDocument("menus"), "configXml_menus.xml");
    EXPECT_EQ(ConverterFileNames::atlasImage(0, "menus"), "atlas0_menus.png");
    EXPECT_EQ(ConverterFileNames::atlasDocument(12, "menus"), "atlas12_menus.xml");
    EXPECT_EQ(ConverterFileNames::atlasAssetId(3), "atlas3");
    EXPECT_EQ(ConverterFileNames::atlasImagePath(3), "atlas3.png");
    EXPECT_EQ(ConverterFileNames::snapshot("hud.play000"), "hud.play000.png");
    // The slash between module and art name is added by the method; a slash inside either argument
    // gives no name at all.
    EXPECT_EQ(ConverterFileNames::snapshot("bubbles016", "menus"), "menus/bubbles016.png");
    // A negative index throws for the asset id but gives an empty optional for the image file.
    EXPECT_THROW(ConverterFileNames::atlasAssetId(-1), KelvornError);
    EXPECT_FALSE(ConverterFileNames::atlasImage(-1, "menus").has_value());
}

TEST(ConverterFileNames, NamesThatCouldLeaveTheFolderOrHideAreRefused) {
    const std::string tooLong(256, 'a');
    // The length limit is 255, so 256 characters are one too many.
    for (const std::string& name : std::vector<std::string>{"", "..", ".", ".hidden", "a/b", "..\\x", "a\\b",
                                                            "/etc/passwd", "a\nb", "a\x7F", tooLong}) {
        EXPECT_FALSE(ConverterFileNames::isSafeFileName(name)) << "'" << name << "'";
    }
    // Dots are refused only at the start, so a..b passes, as do blanks and UTF-8 letters.
    for (const std::string& name : std::vector<std::string>{"a", "hud.play000", "font_Quicksand Bold_20",
                                                            "atlas0_menus.xml", "A-Z_0-9.png",
                                                            "caf\xC3\xA9", "a..b", std::string(255, 'a')}) {
        EXPECT_TRUE(ConverterFileNames::isSafeFileName(name)) << "'" << name << "'";
    }
}

TEST(ConverterFileNames, UnsafeArtOrModuleNamesGiveNoFileName) {
    EXPECT_FALSE(ConverterFileNames::snapshot("../../outside").has_value());
    // The module is checked as strictly as the art name, even when the other part is fine.
    EXPECT_FALSE(ConverterFileNames::snapshot("play000", "../menus").has_value());
    EXPECT_FALSE(ConverterFileNames::snapshot("play000", "a/b").has_value());
    EXPECT_FALSE(ConverterFileNames::configDocument("../menus").has_value());
    EXPECT_FALSE(ConverterFileNames::atlasDocument(0, "me/nus").has_value());
}

}  // namespace
}  // namespace quintavo
