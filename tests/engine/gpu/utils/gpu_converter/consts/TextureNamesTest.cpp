/*
 * Pins the exact text of texture and font names: export names joined by dots, a zero-padded frame
 * number appended for images and clip frames, and an integer size appended for fonts.
 */
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"

#include <gtest/gtest.h>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

TEST(TextureNames, PathsJoinExportNamesOutermostFirst) {
    EXPECT_EQ(TextureNames::path({"hud", "marbleSlots", "mistakesMc"}), "hud.marbleSlots.mistakesMc");
    EXPECT_EQ(TextureNames::path({"bubbles"}), "bubbles");
    EXPECT_EQ(TextureNames::path({}), "");
}

TEST(TextureNames, ImagesAndClipFramesAreNamedByPathAndFrameNumber) {
    EXPECT_EQ(TextureNames::imageTexture("outerZone"), "outerZone000");
    EXPECT_EQ(TextureNames::imageTexture("hud.play"), "hud.play000");
    struct Case {
        int32_t frame;
        const char* name;
    };
    // Frames count from 1 but their names from 0, so 10 gives p009 and 11 gives p010. Three digits
    // are a minimum, not a limit: 1001 widens to p1000 and nothing is cut off.
    const Case cases[] = {{1, "p000"},   {2, "p001"},   {10, "p009"},   {11, "p010"},
                          {100, "p099"}, {101, "p100"}, {1000, "p999"}, {1001, "p1000"}, {12346, "p12345"}};
    for (const auto& c : cases) EXPECT_EQ(TextureNames::clipFrameTexture("p", c.frame), c.name) << c.frame;
    EXPECT_EQ(TextureNames::clipFrameTexture("bubbles", 17), "bubbles016");
}

TEST(TextureNames, FrameNumbersBelowOneAreRefused) {
    for (int32_t frame : {0, -1}) {
        try {
            TextureNames::clipFrameTexture("p", frame);
            ADD_FAILURE() << frame << " accepted";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), KelvornError::ARGUMENT_INCOMPATIBLE);
        }
    }
    // The padding helper refuses a negative number by itself, whereas clipFrameTexture already
    // refuses frame 0, one below its first.
    EXPECT_THROW(TextureNames::addThreeLeadingZeroes(-5), KelvornError);
}

TEST(TextureNames, FontFacesAndSheetsCarryTheIntegerSize) {
    EXPECT_EQ(TextureNames::fontFace("Quicksand", 20), "Quicksand_20");
    EXPECT_EQ(TextureNames::fontSheetTexture("Quicksand", 20), "font_Quicksand_20");
    EXPECT_EQ(TextureNames::fontSheetTexture("Quicksand Bold", 7), "font_Quicksand Bold_7");
}

}  // namespace
}  // namespace quintavo
