/*
 * Exports one complete menu module from module.svg and checks the resulting document and atlases
 * against each other and against the source art. The fixture runs the export anew for each test,
 * parses the XML back through ConfigDocumentReader and indexes the packed regions by name, so that
 * a test only reads result, config and regions. The tests go from the order of the tree, through
 * the set of texture names and the placing of regions, to the pixels of a single region.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ExportFixtures.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "helpers/MathHelpers.hpp"

namespace quintavo::test {
namespace {

// A whole module exported at 480 x 800 from its 320 x 534 layout.
class ExportModule : public ConverterLogFixture {
protected:
    static constexpr double SCALE_X = 480.0 / 320;
    static constexpr double SCALE_Y = 800.0 / 534;

    // Fonts have to be registered before the run, because the module's text fields need them while
    // it is exported. Sorting is switched on here, unlike in a default ExportRun.
    void SetUp() override {
        ConverterLogFixture::SetUp();
        registerGameFonts();
        run = std::make_unique<ExportRun>(true);
        result = run->run(exportSymbol("menus320x534", moduleDocument()), SCALE_X, SCALE_Y);
        config = ConfigDocumentReader::read(result.configXml).value();
        // The atlas index is kept beside each region because its coordinates mean something only
        // within that atlas's bitmap. If a name were packed twice, only its last place would
        // remain in the map.
        for (size_t atlas = 0; atlas < result.atlases.size(); ++atlas) {
            for (const auto& region : result.atlases[atlas].subTextures) regions[region.name] = {atlas, region};
        }
    }

    static const platform::ArtDocument& moduleDocument() {
        static const auto document = platform::ArtDocument::loadFile(exportFixture("module.svg"));
        return *document;
    }

    // Looks among the top-level children only; deeper nodes are reached through their parent. A
    // missing name throws, which fails the test at once instead of handing out a reference to
    // nothing.
    const ConfigChildVO& root(const std::string& name) const {
        for (const auto& child : config.children) {
            if (child.name == name) return child;
        }
        throw std::out_of_range(name);
    }

    std::unique_ptr<ExportRun> run;
    ExportedModule result;
    ConfigDocumentVO config;
    std::map<std::string, std::pair<size_t, SubTextureVO>> regions;
};

std::vector<std::string> namesOf(const std::vector<ConfigChildVO>& children) {
    std::vector<std::string> names;
    for (const auto& child : children) names.push_back(child.name);
    return names;
}

TEST_F(ExportModule, DocumentHoldsTheModulesTreeInWalkOrder) {
    EXPECT_EQ(config.version, "1.0.0a");
    EXPECT_EQ(config.name, "0");
    EXPECT_EQ(namesOf(config.children), (std::vector<std::string>{"bg", "logo", "playBtn", "bubbles", "hud", "stars",
                                                                  "spin", "particle", "outerZone"}));
    const ConfigChildVO& hud = root("hud");
    EXPECT_EQ(namesOf(hud.children), (std::vector<std::string>{"panel", "score", "best", "slots"}));
    EXPECT_EQ(namesOf(hud.children[3].children), (std::vector<std::string>{"slotA", "slotB"}));
    EXPECT_EQ(hud.children[3].children[1].textureName, "hud.slots.slotB000");
    // The document holds positions rounded to two decimals, so the expected value is rounded the
    // same way: 10 * 800 / 534 is 14.981..., which becomes 14.98.
    EXPECT_EQ(hud.y, MathHelpers::roundToDecimals(10 * SCALE_Y, 2));

    const ConfigChildVO& stars = root("stars");
    // Six places share one template child, so the number of fills and the number of children are
    // independent of each other.
    EXPECT_EQ(stars.fills.size(), 6u);
    EXPECT_EQ(namesOf(stars.children), (std::vector<std::string>{"star"}));
    EXPECT_EQ(stars.fills[1].x, 84);

    const ConfigChildVO& spin = root("spin");
    ASSERT_EQ(spin.frames.size(), 4u);
    EXPECT_EQ(spin.frames[3].children.size(), 1u) << "the core leaves the timeline at frame 4";
    // The core stays in the list of children although frame 4 no longer mentions it: the list
    // tells which nodes exist, the frames tell which of them are present at that moment.
    EXPECT_EQ(namesOf(spin.children), (std::vector<std::string>{"ray", "core"}));
    EXPECT_EQ(root("bubbles").texturePrefix, "bubbles");
    EXPECT_EQ(root("playBtn").fps, 30);
}

TEST_F(ExportModule, EveryTextureTheDocumentNamesIsARegionOfTheAtlases) {
    std::set<std::string> named;
    // Held in a std::function because the lambda calls itself for grandchildren. A clip's record
    // gives only a texture prefix and no frame count, so the counts of this art are written out
    // here: 8 for bubbles and 2 for any other clip.
    std::function<void(const ConfigChildVO&)> collect = [&](const ConfigChildVO& child) {
        if (child.type == "image") named.insert(child.textureName);
        if (child.type == "clip") {
            const int frames = child.name == "bubbles" ? 8 : 2;
            for (int frame = 1; frame <= frames; ++frame) named.insert(TextureNames::clipFrameTexture(child.texturePrefix, frame));
            // One frame past the end must be absent, bubbles008 for instance, or the export has
            // made more frames than the clip has.
            EXPECT_FALSE(regions.contains(TextureNames::clipFrameTexture(child.texturePrefix, frames + 1)));
        }
        for (const auto& grandChild : child.children) collect(grandChild);
    };
    for (const auto& child : config.children) collect(child);
    ASSERT_EQ(config.fonts.size(), 1u) << "both fields use Quicksand at 22";
    EXPECT_EQ(config.fonts[0].face, root("hud").children[1].fontName);
    named.insert(config.fonts[0].textureID);
    std::set<std::string> packed;
    for (const auto& [name, place] : regions) packed.insert(name);
    // Equality of the sets works both ways: no name in the document lacks a region, and no region
    // is packed that the document does not name.
    EXPECT_EQ(packed, named);

    // The frames of a clip are shown in one box.
    const SubTextureVO& first = regions.at("bubbles000").second;
    for (int frame = 2; frame <= 8; ++frame) {
        const SubTextureVO& other = regions.at(TextureNames::clipFrameTexture("bubbles", frame)).second;
        EXPECT_EQ(other.frameWidth, first.frameWidth);
        EXPECT_EQ(other.frameHeight, first.frameHeight);
        EXPECT_LE(other.frameX, 0);
    }
}

TEST_F(ExportModule, RegionsLieApartInsidePowerOfTwoAtlases) {
    ASSERT_FALSE(result.atlases.empty());
    for (size_t index = 0; index < result.atlases.size(); ++index) {
        const ExportedAtlas& atlas = result.atlases[index];
        const int width = atlas.bitmap.width();
        const int height = atlas.bitmap.height();
        // A power of two shares no bit with the number below it: 128 & 127 is 0, while 96 & 95 is
        // 64.
        EXPECT_TRUE(width >= 64 && width <= 2048 && (width & (width - 1)) == 0) << width;
        EXPECT_TRUE(height >= 64 && height <= 2048 && (height & (height - 1)) == 0) << height;
        const auto& all = atlas.subTextures;
        for (size_t i = 0; i < all.size(); ++i) {
            const SubTextureVO& a = all[i];
            // The first two pixels at the left and top edges stay free, matching the run's padding
            // of 2; at the right and bottom a region may touch the edge.
            EXPECT_TRUE(a.x >= 2 && a.y >= 2 && a.x + a.width <= width && a.y + a.height <= height) << a.name;
            for (size_t j = i + 1; j < all.size(); ++j) {
                const SubTextureVO& b = all[j];
                // Two rectangles are apart when one lies wholly to the left, right, above or below
                // the other, here with at least the 2 pixels of padding between them.
                const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                                   b.y + b.height + 2 <= a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name;
            }
        }
        keepPicture(atlas.bitmap, "module-atlas" + std::to_string(index));
    }
}

TEST_F(ExportModule, ARegionIsTheNodesSnapshotPixelForPixel) {
    auto art = exportSymbol("menus320x534", moduleDocument());
    auto logo = art->getChildByName("_export_logo");
    // Repeats the snapshot by hand on a new copy of the art. Scaling comes before the cut is
    // measured, since the bounds and the pivot have to be those of the scaled node.
    ExporterHelpers::scaleObj(*logo, SCALE_X, SCALE_Y);
    const auto cut = ExporterHelpers::createBoundsAndMatrixForCut(*logo);
    const platform::Bitmap snapshot = ExporterHelpers::createBmpData(*logo, cut.rect, cut.matrix)->toBitmap();

    const auto& [atlasIndex, region] = regions.at("logo000");
    const platform::Bitmap& atlas = result.atlases[atlasIndex].bitmap;
    ASSERT_EQ(region.width, snapshot.width());
    ASSERT_EQ(region.height, snapshot.height());
    EXPECT_DOUBLE_EQ(root("logo").pivotX, MathHelpers::roundToDecimals(cut.pivot.x, 2));
    // Differences are counted and checked once, so a shifted region gives one failure with a
    // number instead of one for each pixel.
    int differences = 0;
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            const uint32_t expected = snapshot.getPixel(x, y);
            const uint32_t actual = atlas.getPixel(region.x + x, region.y + y);
            // Fully transparent pixels keep no colour.
            if ((expected >> 24) == 0 ? (actual >> 24) != 0 : actual != expected) ++differences;
        }
    }
    EXPECT_EQ(differences, 0);
    // Where no region lies the atlas is transparent black.
    EXPECT_EQ(atlas.getPixel(0, 0), 0u);
}

}  // namespace
}  // namespace quintavo::test
