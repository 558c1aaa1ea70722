/*
 * Draws symbols from SVG art into small bitmaps and checks chosen pixels, so the expectations rest
 * on where the art places its shapes. A test gets a node by name, may change it, and passes it
 * with its options to the drawn helper, which makes a bitmap and calls ArtRenderer::draw. The
 * picture then goes to expectPixels for exact colours, or is read pixel by pixel where smooth
 * edges or rounding allow only a range. Coordinates sit on either side of an edge where they can,
 * so a shift of one pixel fails the test.
 */
#include "platform/art/ArtRenderer.hpp"

#include <gtest/gtest.h>

#include "ArtFixtures.hpp"
#include "platform/art/ArtShape.hpp"
#include "platform/art/ArtTextField.hpp"

namespace quintavo::platform::test {
namespace {

// Alpha is the top byte, then red, green and blue. CLEAR is zero in all four, so a pixel compared
// with it must have no leftover colour either.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t CLEAR = 0x00000000;

// Starts each picture on a bitmap of its own, so an expected CLEAR means that this draw left the
// pixel alone. A test of drawing over existing content has to call ArtRenderer::draw itself.
std::unique_ptr<ArtBitmap> drawn(const ArtNode& node, int w, int h, const ArtDrawOptions& options = {}) {
    auto bitmap = std::make_unique<ArtBitmap>(w, h);
    ArtRenderer::draw(node, *bitmap, options);
    return bitmap;
}

struct PixelCase {
    int x, y;
    uint32_t expected;
};

void expectPixels(const ArtBitmap& bitmap, std::initializer_list<PixelCase> cases, const char* what) {
    for (const PixelCase& c : cases) {
        // The coordinates are streamed before std::hex because the manipulator stays in force for
        // the rest of the message and would turn them to hexadecimal too.
        EXPECT_EQ(bitmap.pixel(c.x, c.y), c.expected) << what << " at " << c.x << "," << c.y << std::hex
                                                      << " got 0x" << bitmap.pixel(c.x, c.y);
    }
}

// Counts pixels with an alpha from 1 to 254, the trace that antialiasing leaves along an edge.
// Fully opaque and fully empty pixels do not count.
int partlyCoveredPixels(const ArtBitmap& bitmap) {
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const uint32_t a = alphaOf(bitmap.pixel(x, y));
            if (a != 0 && a != 255) ++count;
        }
    }
    return count;
}

TEST(ArtRenderer, DrawsThroughTheMatrixAndNotThroughTheNodesOwnTransform) {
    auto box = symbol("box");
    ArtDrawOptions options;
    // The scaling acts first and the shift second: the 20 by 10 box becomes 40 by 20 and then
    // covers x 5 to 44 and y 5 to 24. The other order would double the shift as well and start the
    // box at 10,10.
    options.matrix = Matrix::translation(5, 5) * Matrix::scaling(2, 2);
    auto picture = drawn(*box, 60, 40, options);
    keepPicture(*picture, "box-scaled");
    expectPixels(*picture, {{5, 5, RED}, {44, 24, RED}, {45, 24, CLEAR}, {44, 25, CLEAR}, {4, 5, CLEAR}}, "box");

    // The inner group sits at 30 and is scaled twice in the art; drawn by itself it is not.
    auto inner = child(symbol("layout"), "inner");
    // Without its own place and scale the blue square is 5 pixels wide at the origin, so 4,4 is
    // its last pixel and 5,5 lies outside.
    picture = drawn(*inner, 20, 20);
    expectPixels(*picture, {{4, 4, BLUE}, {5, 5, CLEAR}}, "inner");
}

TEST(ArtRenderer, ShowsVisibleChildrenWithTheirAlphaAndInheritedPaint) {
    auto layout = symbol("layout");
    layout->setAlpha(0.25);  // the drawn node's own alpha is where it stands, not its picture
    auto picture = drawn(*layout, 160, 160);
    keepPicture(*picture, "layout");
    expectPixels(*picture,
                 {
                     {15, 15, GREEN},     // fill inherited from the symbol's group
                     {35, 5, BLUE},       // inner: 30 + 2 x (0..5)
                     {52, 2, GREEN},      // dotA
                     {62, 2, RED},        // dotB, with the fill of its <use>
                     {120, 120, CLEAR},   // the hidden squares
                 },
                 "layout");
    // Half of 255 is about 128. Had the layout's own alpha of 0.25 been applied too, the value
    // would be near 32.
    const uint32_t faded = picture->pixel(5, 35);
    EXPECT_NEAR(alphaOf(faded), 128, 1);
    // The colour is compared without its alpha and must still be full red; a premultiplied pixel
    // would give about 0x80 here.
    EXPECT_EQ(faded & 0xFFFFFF, 0xFF0000u);
}

TEST(ArtRenderer, DrawsOverWhatTheBitmapHolds) {
    ArtBitmap picture(30, 20);
    picture.fill(0xFFFFFF, 1);
    // Calls draw directly to keep the white fill. The box ends at 19,9, so 25,15 must still hold
    // the opaque white from before.
    ArtRenderer::draw(*symbol("box"), picture);
    expectPixels(picture, {{0, 0, RED}, {19, 9, RED}, {25, 15, 0xFFFFFFFF}}, "over white");
}

TEST(ArtRenderer, LowQualityDrawsWithoutAntialiasing) {
    auto turned = symbol("turned");
    // The rotation matters: edges that run along whole pixels have no partly covered pixels, and
    // both qualities would then look alike.
    turned->getChildAt(0)->setRotation(30);
    ArtDrawOptions options;
    options.matrix = Matrix::translation(20, 2);
    auto best = drawn(*turned, 40, 30, options);
    options.quality = ArtQuality::Low;
    auto low = drawn(*turned, 40, 30, options);
    keepPicture(*best, "turned-best");
    keepPicture(*low, "turned-low");
    EXPECT_GT(partlyCoveredPixels(*best), 10);
    // At low quality a pixel is either fully inked or empty, so a single alpha in between fails
    // the test.
    EXPECT_EQ(partlyCoveredPixels(*low), 0);
}

TEST(ArtRenderer, FiltersWorkInThePicturesPixels) {
    auto blurred = symbol("blurred");
    ArtDrawOptions doubled;
    // The matrix doubles the shape but not the blur. A blur that grew with it would spread twice
    // as far and leave more ink at x 33, seven pixels outside the square's edge.
    doubled.matrix = Matrix::scaling(2, 2);
    auto picture = drawn(*blurred, 100, 100, doubled);
    keepPicture(*picture, "blurred-doubled");
    // The square spans 40..60; a blur of 2 picture pixels fades out well before 7 pixels away.
    EXPECT_GT(alphaOf(picture->pixel(39, 50)), 60u);
    EXPECT_LT(alphaOf(picture->pixel(39, 50)), 200u);
    EXPECT_LT(alphaOf(picture->pixel(33, 50)), 2u);
    EXPECT_EQ(picture->pixel(50, 50), RED);

    auto shadowed = symbol("shadowed");
    picture = drawn(*shadowed, 20, 12);
    keepPicture(*picture, "shadowed");
    // At 5,5 the shape covers its own shadow, at 13,5 the shadow shows alone in opaque black, and
    // 17,5 is beyond both.
    expectPixels(*picture, {{5, 5, RED}, {13, 5, 0xFF000000}, {17, 5, CLEAR}}, "feDropShadow");

    auto chained = symbol("chained");
    picture = drawn(*chained, 20, 20);
    keepPicture(*picture, "chained");
    const uint32_t below = picture->pixel(5, 11);
    EXPECT_GT(alphaOf(below), 40u);
    EXPECT_LT(alphaOf(below), 140u);
    // Straight colour from premultiplied pixels is exact to a step or so.
    EXPECT_NEAR((below >> 16) & 0xFF, 0x33, 2);
    // Worked example: at alpha 64 the value 0x66, or 102, is stored as 102 x 64 / 255, rounded to
    // 26. Dividing back gives 26 x 255 / 64, about 104, which is 2 steps off and just within the
    // tolerance.
    EXPECT_NEAR((below >> 8) & 0xFF, 0x66, 2);
    EXPECT_NEAR(below & 0xFF, 0x99, 2);
}

TEST(ArtRenderer, CanLeaveOutTheNodesOwnFilters) {
    auto rect = child(symbol("blurred"), "b");
    ArtDrawOptions options;
    // Applies to the node handed to draw, which is why the test draws the rectangle itself and not
    // the symbol around it.
    options.ownFilters = false;
    // Moves the square from 20..30 to 5..15. The pixels 4,5 and 15,15 are the nearest neighbours
    // outside it, where any blur would leave ink.
    options.matrix = Matrix::translation(-15, -15);
    auto picture = drawn(*rect, 20, 20, options);
    expectPixels(*picture, {{5, 5, RED}, {4, 5, CLEAR}, {15, 15, CLEAR}}, "unfiltered");
}

TEST(ArtRenderer, DrawsTextFieldsInTheirFormatAndAlignment) {
    auto label = symbol("label");
    auto picture = drawn(*label, 110, 40);
    keepPicture(*picture, "label");
    int inked = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 110; ++x) {
            const uint32_t p = picture->pixel(x, y);
            // Judges fully opaque pixels alone, since the edges of glyphs are partly covered and
            // their colour is rounded.
            if (alphaOf(p) == 255) {
                EXPECT_EQ(p & 0xFFFFFF, 0x112233u);
                EXPECT_GE(x, 7);   // the box starts at 5, the text 2 inside it
                EXPECT_LT(x, 40);  // "Hi" at 20 pixels is about 25 wide
                ++inked;
            }
        }
    }
    // Without this count a picture with no text at all would pass, because the loop would have had
    // nothing to check.
    EXPECT_GT(inked, 20);

    // Right-aligned lines end 2 pixels inside the box; both lines are drawn.
    auto fields = symbol("fields");
    auto lines = child<ArtTextField>(fields, "lines");
    picture = drawn(*lines, 100, 60);
    keepPicture(*picture, "lines");
    const double lineHeight = lines->metrics().lineHeight();
    for (int line = 0; line < 2; ++line) {
        int rightmost = -1;
        // Both bounds are cut to whole rows in the same way, so the bands meet without gap or
        // overlap. With a line height of 18.5 the first line takes rows 2 to 19 and the second
        // rows 20 to 38.
        for (int y = static_cast<int>(2 + line * lineHeight); y < static_cast<int>(2 + (line + 1) * lineHeight); ++y) {
            // Finds the last column that is more than half covered. A line that was not drawn
            // keeps -1 and fails the lower bound below.
            for (int x = 0; x < 100; ++x) {
                if (alphaOf(picture->pixel(x, y)) > 128) rightmost = std::max(rightmost, x);
            }
        }
        EXPECT_GE(rightmost, 94) << "line " << line;
        EXPECT_LE(rightmost, 97) << "line " << line;
    }
}

TEST(ArtRenderer, KeepsTheResourcesOfDifferentDocumentsApart) {
    auto other = ArtDocument::loadFile(fixturePath("other.svg"));
    auto holder = ArtContainer::create();
    auto blue = moduleDocument().createSymbol("painted");
    auto red = other->createSymbol("painted");
    // Puts the second symbol beside the first, so each can be read at its own spot. If gradients
    // were looked up by id alone, both squares would come out in one colour.
    red->setX(10);
    holder->addChild(blue);
    holder->addChild(red);
    auto picture = drawn(*holder, 20, 10);
    keepPicture(*picture, "two-documents");
    expectPixels(*picture, {{5, 5, BLUE}, {15, 5, RED}}, "gradients named sky in both documents");
}

TEST(ArtRenderer, AppliesAChildsColourTransform) {
    auto box = symbol("box");
    ArtColorTransform green;
    // Zero multipliers remove the old colour and the offset then adds full green: red becomes 255
    // x 0 + 0 and green 255 x 0 + 255. Alpha is left as it was.
    green.redMultiplier = green.greenMultiplier = green.blueMultiplier = 0;
    green.greenOffset = 255;
    box->getChildAt(0)->setColorTransform(green);
    auto picture = drawn(*box, 20, 10);
    expectPixels(*picture, {{10, 5, GREEN}}, "recoloured");
}

// Each shape at half opacity must look as the whole shape drawn at half opacity: where a stroke
// lies over the shape's own fill, only the stroke shows, never the two blended together.
TEST(ArtRenderer, AFadedShapeShowsAsOneLayer) {
    const auto document = ArtDocument::loadString(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40">
      <defs>
        <linearGradient id="blue"><stop offset="0" stop-color="#0000ff"/><stop offset="1" stop-color="#0000ff"/></linearGradient>
        <g id="faded">
          <rect x="0" y="0" width="20" height="20" fill="#ff0000" opacity="0.5"/>
          <rect x="30" y="0" width="20" height="20" fill="#ff0000" stroke="#0000ff" stroke-width="10" opacity="0.5"/>
          <path d="M60 0 L90 0 L90 30" stroke="#00ff00" stroke-width="4" opacity="0.5"/>
          <path d="M100 10 L130 10" stroke="#00ff00" stroke-width="6" opacity="0.5"/>
          <rect x="140" y="0" width="20" height="20" fill="url(#blue)" opacity="0.5"/>
          <circle cx="180" cy="10" r="8" fill="none" stroke="#ff0000" stroke-width="4" stroke-opacity="0.5" opacity="0.5"/>
        </g>
      </defs></svg>)svg",
                                                  "faded.svg");
    auto faded = std::dynamic_pointer_cast<ArtContainer>(document->createSymbol("faded"));
    // The cast gives null if the symbol is missing or is no container, and the test must stop
    // before the pointer is used.
    ASSERT_TRUE(faded);
    auto picture = drawn(*faded, 200, 40);
    keepPicture(*picture, "faded");
    // At x 31 the blue stroke, which spans 25 to 35, lies over the red fill that starts at 30. One
    // layer gives pure blue at alpha 128; two blended halves would give 0.75 x 255, about 191,
    // with red mixed in.
    const struct {
        const char* what;
        int x, y;
        uint32_t rgb;
        // The circle multiplies its two opacities, 0.5 x 0.5 x 255, which is about 64. Its ring
        // spans radius 6 to 10, so x 172 lies in the middle of the stroke.
        int alpha;
    } cases[] = {
        {"a filled rectangle", 10, 10, 0xFF0000, 128},
        {"a stroke over its own fill", 31, 10, 0x0000FF, 128},
        {"the fill inside that stroke", 40, 10, 0xFF0000, 128},
        {"an open path's default black fill", 85, 8, 0x000000, 128},
        {"that path's stroke over its fill", 89, 8, 0x00FF00, 128},
        {"a single stroked segment", 115, 10, 0x00FF00, 128},
        {"a gradient fill", 150, 10, 0x0000FF, 128},
        {"a stroke of its own opacity", 172, 10, 0xFF0000, 64},
    };
    for (const auto& c : cases) {
        const uint32_t pixel = picture->pixel(c.x, c.y);
        EXPECT_NEAR(static_cast<int>(alphaOf(pixel)), c.alpha, 2) << c.what << std::hex << " got 0x" << pixel;
        for (int shift : {16, 8, 0}) {
            // Wider than the alpha tolerance, because at alpha 128 one step in a premultiplied
            // channel becomes two steps of straight colour.
            EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xFF), static_cast<int>((c.rgb >> shift) & 0xFF), 4)
                << c.what << std::hex << " got 0x" << pixel;
        }
    }
}

}  // namespace
}  // namespace quintavo::platform::test
