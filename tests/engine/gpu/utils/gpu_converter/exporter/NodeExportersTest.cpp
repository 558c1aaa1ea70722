/*
 * Runs the exporters on symbols of test art and checks the texture items they cut, the XML element
 * they write and the errors they throw. Most cases open a symbol with exportSymbol, export one
 * named child with exportChild, then read the result through itemsOf and elementText. The device
 * scale given to exportChild has to be given again to elementText, or picture and element would
 * describe different scales. Several cases also read the art node afterwards, because an export
 * must leave its matrix, filters, rotation or current frame as they were.
 */
#include <gtest/gtest.h>

#include "ExportFixtures.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterFillSimple.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterTextField.hpp"
#include "errors/KelvornError.hpp"
#include "helpers/MathHelpers.hpp"
#include "platform/art/ArtClip.hpp"

namespace quintavo::test {
namespace {

using platform::ArtBitmap;

// Colours are 0xAARRGGBB with full alpha, so an exact comparison with pixel() also proves that the
// pixel is opaque.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;

class NodeExporters : public ConverterLogFixture {};

// One texture item flattened to plain values, so that a whole list compares in a single EXPECT_EQ.
// The width and height are those of the cut picture; the frame values place it in a larger box. A
// negative frameX means the picture starts that many pixels right of the box's left edge.
struct ItemView {
    std::string name;
    int width, height, frameX, frameY, frameWidth, frameHeight;
    // Compares member by member. The expected lists fill the fields by position and six of them
    // are ints, so reordering the fields would change the meaning of those lists without a compile
    // error.
    bool operator==(const ItemView&) const = default;
};

std::vector<ItemView> itemsOf(const ExporterBase& exporter) {
    std::vector<ItemView> views;
    // Each item must still hold its graphic: its size is read without a null check.
    for (const TextureItem* item : exporter.textureItems()) {
        views.push_back({item->textureName(), item->graphic()->width(), item->graphic()->height(), item->frameX(),
                         item->frameY(), item->frameWidth(), item->frameHeight()});
    }
    return views;
}

// Lets gtest print readable values when a comparison fails. It is found through the namespace of
// ItemView, so the two must stay together.
std::ostream& operator<<(std::ostream& out, const ItemView& v) {
    return out << v.name << " " << v.width << "x" << v.height << " frame " << v.frameX << "," << v.frameY << ","
               << v.frameWidth << "," << v.frameHeight;
}

TEST_F(NodeExporters, ImageSnapshotCarriesTheDeviceScaleAndItsRegistrationPointBecomesThePivot) {
    auto art = exportSymbol("image");
    auto pic = exportChild(*art, "_export_pic", 2, 2);
    EXPECT_EQ(itemsOf(*pic), (std::vector<ItemView>{{"pic000", 20, 6, 0, 0, 20, 6}}));
    const ArtBitmap& picture = *pic->textureItems()[0]->graphic();
    // The four corners of the 20 x 6 picture, 19 and 5 being its last column and row. They are
    // opaque red only if the drawing fills the cut exactly, without a shift or a soft edge.
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 5}, {19, 5}}) EXPECT_EQ(picture.pixel(x, y), RED) << x << "," << y;
    // The device scale 2 is already in the pixels of the picture, so the element still says scale
    // 1.
    EXPECT_EQ(elementText(*pic, 2, 2),
              R"(<child type="image" name="pic" x="20" y="10" pivotX="8" pivotY="0" scaleX="1" scaleY="1" textureName="pic000"/>)");
}

TEST_F(NodeExporters, ImageKeepsItsOwnScaleInTheDocumentAndGetsItBackInTheArt) {
    auto art = exportSymbol("image");
    auto node = art->getChildByName("_export_half");
    // A copy taken before the export, compared at the end to show that the node got its own scale
    // back.
    const platform::Matrix before = node->matrix();
    auto half = exportChild(*art, "_export_half", 1, 1.25);
    // 20 x 40 drawn at its own 0.5 x 0.25, the device's 1 x 1.25: 10 x 12.5, rounded up.
    EXPECT_EQ(itemsOf(*half), (std::vector<ItemView>{{"half000", 10, 13, 0, 0, 10, 13}}));
    // A pixel in the middle is read because the last row is covered only by half: 12.5 rows were
    // rounded up to 13.
    EXPECT_EQ(half->textureItems()[0]->graphic()->pixel(5, 6), BLUE);
    EXPECT_EQ(elementText(*half, 1, 1.25),
              R"(<child type="image" name="half" x="40" y="25" pivotX="0" pivotY="0" scaleX="0.5" scaleY="0.25" textureName="half000"/>)");
    EXPECT_EQ(node->matrix(), before);
}

// What a node leaves uncovered in its picture is transparent white, as in every cut picture.
TEST_F(NodeExporters, ASnapshotsUncoveredPixelsAreTransparentWhite) {
    const auto document = platform::ArtDocument::loadString(R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <defs><g id="dot"><circle cx="5" cy="5" r="5" fill="#ff0000"/></g></defs></svg>)svg",
                                                           "dot.svg");
    auto dot = document->createSymbol("dot");
    auto picture = ExporterHelpers::createBmpData(*dot, {0, 0, 10, 10}, {});
    // Fatal on purpose: with a narrower picture the reads in column 9 below would fall outside it.
    ASSERT_EQ(picture->width(), 10);
    EXPECT_EQ(picture->pixel(5, 5), RED);
    // The corner pixels are wholly outside the circle: even their innermost point, such as (1, 1),
    // is about 5.66 from the centre (5, 5) and the radius is 5. No edge smoothing can reach them.
    for (auto [x, y] : {std::pair{0, 0}, {9, 0}, {0, 9}, {9, 9}}) {
        // The whole value is compared, not just the alpha, so transparent black would fail here.
        EXPECT_EQ(picture->pixel(x, y), 0x00FFFFFFu) << x << "," << y;
    }
}

TEST_F(NodeExporters, FilteredImageIsCutWithItsFiltersReachAndThePivotFollowsTheCut) {
    auto art = exportSymbol("image");
    auto node = art->getChildByName("_export_blurred");
    const auto filtersBefore = node->filters();
    auto blurred = exportChild(*art, "_export_blurred", 2, 2);
    const ArtBitmap& picture = *blurred->textureItems()[0]->graphic();
    // The 20 x 20 square grows by the blur's reach on each side; the registration point (the
    // square's top-left corner) stays inside the picture where the pivot says.
    EXPECT_GT(picture.width(), 20);
    // The pivot equals the blur's reach on the left, and the same reach is added on the right. A
    // reach of 6, for example, gives a pivot of 6 and a width of 6 + 20 + 6 = 32. The tolerance of
    // 1 allows for rounding to whole pixels.
    EXPECT_NEAR(blurred->pivot().x * 2 + 20, picture.width(), 1);
    EXPECT_NEAR(blurred->pivot().y * 2 + 20, picture.height(), 1);
    // Half of the 20 pixel square past the pivot is the centre of the square, wherever the blur
    // has moved it in the picture.
    const int centreX = static_cast<int>(blurred->pivot().x) + 10;
    const int centreY = static_cast<int>(blurred->pivot().y) + 10;
    // The mask drops the alpha, so only the colour has to survive the blur.
    EXPECT_EQ(picture.pixel(centreX, centreY) & 0x00FFFFFF, 0x00FF00u);
    // The shift leaves the alpha alone: the corner must be below 16 of 255, or the cut would end
    // in a visible edge.
    EXPECT_LT(picture.pixel(0, 0) >> 24, 0x10u) << "the blur fades out inside the cut";
    EXPECT_EQ(node->filters(), filtersBefore);
}

TEST_F(NodeExporters, ClipFramesShareTheUnionBoxOfAllFrames) {
    auto art = exportSymbol("clip");
    auto grow = exportChild(*art, "_export_grow");
    // Both frames begin at the registration point, so their offsets are 0, 0 and only the box is
    // wider than the first picture. Sharing one box keeps the clip's size the same from frame to
    // frame.
    EXPECT_EQ(itemsOf(*grow), (std::vector<ItemView>{{"grow000", 10, 10, 0, 0, 30, 10}, {"grow001", 30, 10, 0, 0, 30, 10}}));
    EXPECT_EQ(elementText(*grow),
              R"(<child type="clip" name="grow" x="20" y="30" pivotX="0" pivotY="0" scaleX="1" scaleY="1" texturePrefix="grow" fps="30"/>)");

    // Frames reaching left of and below the registration point, at the device scale 2: the union
    // box runs from -20, -10 to 20, 40 around it.
    auto wide = exportChild(*art, "_export_wide", 2, 2, 24);
    // Adding the box's corner -20, -10 to a picture's place in the box gives its place around the
    // registration point. The first starts 20 right and 10 down in the box, so it covers 0, 0 to
    // 20, 20. The second fills the box from its corner, -20, -10 to 20, 10, and the third covers
    // 0, 0 to 8, 40. Together they span 40 x 50.
    EXPECT_EQ(itemsOf(*wide), (std::vector<ItemView>{{"wide000", 20, 20, -20, -10, 40, 50},
                                                     {"wide001", 40, 20, 0, 0, 40, 50},
                                                     {"wide002", 8, 40, -20, -10, 40, 50}}));
    // The last pixel of the 40 x 20 picture, and below that of the 8 x 40 one: each drawing must
    // reach the far corner of its own cut.
    EXPECT_EQ(wide->textureItems()[1]->graphic()->pixel(39, 19), GREEN);
    EXPECT_EQ(wide->textureItems()[2]->graphic()->pixel(7, 39), BLUE);
    // The pivot 20, 10 is the box's corner with its sign turned, which puts the registration point
    // back at x and y for all frames. The fps of 24 is the last argument of exportChild; the first
    // clip, exported without it, got 30.
    EXPECT_EQ(elementText(*wide, 2, 2),
              R"(<child type="clip" name="wide" x="100" y="100" pivotX="20" pivotY="10" scaleX="1" scaleY="1" texturePrefix="wide" fps="24"/>)");
    // All three frames had to be visited to cut them, yet the clip must stand on frame 1 again.
    // Frames of the art count from 1.
    EXPECT_EQ(std::static_pointer_cast<platform::ArtClip>(art->getChildByName("_export_wide"))->currentFrame(), 1);
}

TEST_F(NodeExporters, TextFieldKeepsItsTextAndFormatAndMakesNoTexture) {
    registerGameFonts();
    auto art = exportSymbol("textfield");
    auto score = exportChild(*art, "_export_score", 1.5, 1.5);
    // A text field is written as text, font and size, so there is no picture to cut.
    EXPECT_TRUE(score->textureItems().empty());
    // 20.7 pixels make the point size 20; 0x112233 is 1122867.
    EXPECT_EQ(elementText(*score, 1.5, 1.5),
              R"(<child type="textfield" name="score" x="45" y="60" pivotX="0" pivotY="0" scaleX="1" scaleY="1" )"
              R"(width="180" height="45" fontName="Quicksand_20" fontSize="20" fontColor="1122867" fontAlign="center" text="12 345"/>)");

    auto linesNode = std::static_pointer_cast<platform::ArtTextField>(art->getChildByName("_export_lines"));
    auto lines = exportChild(*art, "_export_lines", 1.5, 2);
    // Reading the record directly lets the line break be compared as a plain character. The scales
    // 1.5 and 2 differ so that swapped axes would show in the width and height.
    const ConfigChildVO record = lines->createRecord(1.5, 2);
    EXPECT_EQ(record.text, "one\ntwo");
    EXPECT_EQ(record.fontName, "Quicksand_14");
    EXPECT_EQ(record.fontColor, 0xFFFFFFu);
    EXPECT_EQ(record.fontAlign, "left");
    // The size in the parent's space (the field's own scale 2 included) at the device's scale.
    EXPECT_DOUBLE_EQ(record.width, MathHelpers::roundToDecimals(linesNode->width() * 1.5, 2));
    EXPECT_DOUBLE_EQ(record.height, MathHelpers::roundToDecimals(linesNode->height() * 2, 2));
    // The field's own scale is still recorded, although the width and height above already include
    // it.
    EXPECT_EQ(record.scaleX, 2);
}

TEST_F(NodeExporters, AnimationRecordsEveryTrackedExportedChildPerFrame) {
    auto art = exportSymbol("animation");
    auto twinkle = exportChild(*art, "_export_twinkle_animation", 2, 2);
    EXPECT_TRUE(twinkle->textureItems().empty());
    // Frame 2: a turned by 90 degrees, scaled 2 x 3 and half faded; frame 3: a hidden; frame 4: a
    // gone from the timeline. "plain" is not marked and "late" shows up after the first frame.
    const std::string b = R"(<child name="b" x="0" y="0" rotation="0" scaleX="1" scaleY="1" alpha="1" visible="true"/>)";
    // Frame IDs count from 0 while the art's frames count from 1, so frame 2 of the art is ID 1.
    // The turn of 90 degrees is written in radians, 1.5708. A hidden child keeps its record with
    // visible="false"; a child gone from the timeline has no record in that frame.
    EXPECT_EQ(elementText(*twinkle, 2, 2),
              R"(<child type="animation" name="twinkle" x="80" y="80" pivotX="0" pivotY="0" scaleX="1" scaleY="1" fps="30"><frames>)"
              R"(<frame ID="0"><children><child name="a" x="0" y="0" rotation="0" scaleX="1" scaleY="1" alpha="1" visible="true"/>)" +
                  b + R"(</children></frame>)"
                      R"(<frame ID="1"><children><child name="a" x="40" y="20" rotation="1.5708" scaleX="2" scaleY="3" alpha="0.5" visible="true"/>)" +
                  b + R"(</children></frame>)"
                      R"(<frame ID="2"><children><child name="a" x="0" y="0" rotation="0" scaleX="1" scaleY="1" alpha="1" visible="false"/>)" +
                  b + R"(</children></frame>)"
                      R"(<frame ID="3"><children><child name="b" x="2.47" y="0" rotation="0" scaleX="1" scaleY="1" alpha="1" visible="true"/></children></frame>)"
                      R"(</frames></child>)");
    EXPECT_EQ(std::static_pointer_cast<platform::ArtClip>(art->getChildByName("_export_twinkle_animation"))->currentFrame(), 1);
}

TEST_F(NodeExporters, AnimationTrackedChildIsDrawnWithoutTheTransformItsRecordsGiveIt) {
    auto art = exportSymbol("animation");
    auto clip = std::static_pointer_cast<platform::ArtClip>(art->getChildByName("_export_twinkle_animation"));
    clip->gotoAndStop(2);  // "a" is turned and scaled 2 x 3 here
    auto a = exportChild(*clip, "_export_a", 2, 2);
    // The 4 x 4 square at the device scale only: the frame record applies 2 x 3 and the turn.
    EXPECT_EQ(itemsOf(*a), (std::vector<ItemView>{{"a000", 8, 8, 0, 0, 8, 8}}));
    EXPECT_EQ(elementText(*a, 2, 2),
              R"(<child type="image" name="a" x="40" y="20" pivotX="0" pivotY="0" scaleX="2" scaleY="3" textureName="a000"/>)");
    // Read on the art node, in degrees: the turn was left out of the picture only and must still
    // be on the node.
    EXPECT_DOUBLE_EQ(clip->getChildByName("_export_a")->rotation(), 90);
}

TEST_F(NodeExporters, FillKeepsThePlacesOfAllChildrenAndOnlyItsTopmostTemplate) {
    auto art = exportSymbol("fill");
    auto stars = exportChild(*art, "_export_stars_fillsimple_crop", 2, 2);
    // One fill per child, in child order, with places rounded to two decimals as in 40.51.
    EXPECT_EQ(elementText(*stars, 2, 2),
              R"(<child type="fillsimple" name="stars" x="20" y="20" pivotX="0" pivotY="0" scaleX="1" scaleY="1"><fills>)"
              R"(<fill x="0" y="0"/><fill x="20" y="0"/><fill x="40.51" y="0"/><fill x="0" y="20"/><fill x="20" y="20"/>)"
              R"(</fills></child>)");
    auto node = std::static_pointer_cast<platform::ArtContainer>(art->getChildByName("_export_stars_fillsimple_crop"));
    // Here the export does change the art: the other children are gone from the node afterwards.
    // Their places must therefore be collected before they are removed, and a second export of the
    // same node would find one child.
    ASSERT_EQ(node->numChildren(), 1);
    EXPECT_EQ(node->getChildAt(0)->name(), "_export_star");
}

TEST_F(NodeExporters, PathsAndTextureNamesFollowTheLinkedAncestors) {
    auto hud = ExporterFactory::create("complex", 30);
    auto inner = ExporterFactory::create("complex", 30);
    auto art = exportSymbol("nested");
    auto hudNode = std::static_pointer_cast<platform::ArtContainer>(art->getChildByName("_export_hud_complex"));
    auto innerNode = std::static_pointer_cast<platform::ArtContainer>(hudNode->getChildByName("_export_inner_complex"));
    hud->exportNode(*hudNode, "hud", std::nullopt);
    inner->exportNode(*innerNode, "inner", std::nullopt);
    auto dot = exportChild(*innerNode, "_export_dot");
    // Not linked to a parent yet, so the name has no path in front.
    EXPECT_EQ(dot->name(), "dot");
    hud->addChild(inner);
    inner->addChild(dot);
    inner->addChild(dot);  // held already: not twice
    EXPECT_EQ(inner->children().size(), 1u);
    EXPECT_EQ(dot->name(), "hud.inner.dot");
    // The given word takes the place of the exporter's own name at the end of the path.
    EXPECT_EQ(dot->createNameWithParents("x"), "hud.inner.x");
    // This is the name of the nearest parent's node in the art, with its prefix and type word, not
    // the exporter's short name.
    EXPECT_EQ(dot->movieParentName(), std::optional<std::string>("_export_inner_complex"));
    // The returned text is not needed; the tree is written so that the texture name is read after
    // that step, when it must carry the whole path.
    elementText(*hud);
    EXPECT_EQ(dot->textureItems()[0]->textureName(), "hud.inner.dot000");
}

TEST_F(NodeExporters, RefusalsEndTheExportWithTheirMessages) {
    auto art = exportSymbol("nested");
    auto icon = exportChild(*art, "_export_hud_complex");
    auto image = ExporterFactory::create("image", 30);
    auto holder = ExporterFactory::create("complex", 30);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string message;
    };
    // Each act must throw a KelvornError whose text contains the message. The first case spells
    // out the error's prefix as well; the others give only the part that tells them apart. The
    // lambdas capture locals by reference, which works because they run before the test returns.
    const std::vector<Case> cases = {
        {"child of an image", [&] { image->addChild(holder); }, "[KelvornError] : [Default!!!] --- This Exporter can't have children!!!"},
        {"child of a clip", [&] { ExporterFactory::create("clip", 30)->addChild(holder); }, "This Exporter can't have children!!!"},
        {"child of a text field", [&] { ExporterFactory::create("textfield", 30)->addChild(holder); }, "This Exporter can't have children!!!"},
        {"unknown type word", [] { ExporterFactory::create("sprite", 30); }, "Unrecognized exportType sprite"},
        {"badly named node", [] { ExporterHelpers::createExportPropsData(exportSymbol("badName")->getChildAt(1).get()); },
         "Unrecognized type sprite"},
        {"holding itself", [&] { icon->addChild(icon); }, "would hold itself"},
        {"text word on a drawing", [] { exportChild(*exportSymbol("notText"), "_export_label_textfield"); }, "is no text field"},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            // Reached only when act returns normally, so a refusal that has silently become a
            // success fails the case.
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const KelvornError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST_F(NodeExporters, DestroyReleasesTheItemsOfTheWholeSubtree) {
    auto art = exportSymbol("image");
    auto holder = ExporterFactory::create("complex", 30);
    auto pic = exportChild(*art, "_export_pic");
    holder->addChild(pic);
    // A plain pointer that does not keep the item alive, so it is used only before destroy().
    TextureItem* item = pic->textureItems()[0];
    ASSERT_NE(item->graphic(), nullptr);
    holder->destroy();
    // Only holder was destroyed, so an empty list here shows that the call went down to its child.
    // The local pic keeps the exporter itself alive for these checks.
    EXPECT_TRUE(pic->textureItems().empty());
    EXPECT_EQ(pic->parent(), nullptr);
}

}  // namespace
}  // namespace quintavo::test
