/*
 * Checks that a screen can be split into art that stays and text that changes without altering the
 * picture. make() draws the art without its field and tells whether the split holds; compose()
 * then lays the field, as it is at that moment, over the kept art. The yardstick is the same nodes
 * drawn in full, compared channel by channel. The last test goes through NativeLayer instead and
 * compares a picture built up by partial redraws with one drawn whole.
 */
#include "platform/native/NativeStillPicture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/art/ArtTextField.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/NativeView.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace quintavo::platform {
namespace {

// Both sizes are written out again in the SVG below, and the two must agree.
constexpr int WIDTH = 120;
constexpr int HEIGHT = 80;

// A background, a glowing badge and a field over them; `after` is drawn after the field.
std::string screenWith(const std::string& fieldGroup, const std::string& after) {
    // The delimiter is needed because the markup contains a closing bracket followed by a quote,
    // as in url(#glow), which would end a plain raw string.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:art="urn:quintavo:art" width="120" height="80">
  <defs>
    <filter id="glow"><feGaussianBlur stdDeviation="2"/></filter>
    <g id="screen">
      <rect width="120" height="80" fill="#204060"/>
      <circle cx="20" cy="20" r="12" fill="#ffcc00" filter="url(#glow)"/>
      <g )svg" + fieldGroup + R"svg(>
        <text art:name="tf" art:box="0 0 100 30" font-family="DejaVu Sans" font-size="14" fill="#ffffff"
              transform="translate(10 40)">Loading</text>
      </g>
      )svg" + after + R"svg(
    </g>
  </defs>
</svg>)svg";
}

struct Screen {
    std::shared_ptr<ArtDocument> document;
    std::vector<std::shared_ptr<NativeView>> views;
    std::shared_ptr<ArtTextField> field;
};

Screen makeScreen(const std::string& svg) {
    // Static, so the folder is registered on the first call only, however many screens are made.
    static const int fonts = ArtFonts::registerFolder(std::string(QUINTAVO_ASSETS_DIR) + "/fonts");
    EXPECT_GT(fonts, 0);
    Screen screen;
    screen.document = ArtDocument::loadString(svg, "screen.svg");
    auto node = std::dynamic_pointer_cast<ArtContainer>(screen.document->createSymbol("screen"));
    // At a scale of 1 the coordinates in the SVG are also pixels of the picture.
    node->setMatrix(Matrix::scaling(1, 1));
    screen.views.push_back(std::make_shared<NativeView>(node, "screen"));
    // Index 2 is the field's group, behind the background at 0 and the badge at 1. Art passed as
    // "after" follows it and does not shift the index.
    const auto group = std::dynamic_pointer_cast<ArtContainer>(node->getChildAt(2));
    screen.field = std::dynamic_pointer_cast<ArtTextField>(group->getChildByName("tf"));
    EXPECT_NE(screen.field, nullptr);
    return screen;
}

std::unique_ptr<ArtBitmap> drawnInFull(const Screen& screen) {
    auto picture = std::make_unique<ArtBitmap>(WIDTH, HEIGHT);
    // Views are drawn in list order onto one bitmap, so a later one covers an earlier one.
    for (const auto& view : screen.views) {
        ArtDrawOptions options;
        options.matrix = view->node()->matrix();
        ArtRenderer::draw(*view->node(), *picture, options);
    }
    return picture;
}

int largestDifference(const ArtBitmap& a, const ArtBitmap& b) {
    int worst = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const uint32_t p = a.pixelPremultiplied(x, y), q = b.pixelPremultiplied(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                // Each byte is turned into an int before subtracting, as an unsigned difference
                // would wrap. 0xFF204060 against 0xFF204362 gives 3, the larger of 3 and 2; a
                // result of 0 means the pictures are identical.
                worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
            }
        }
    }
    return worst;
}

struct Case {
    const char* name;
    std::string fieldGroup;
    std::string after;
    // What make() has to return for this screen.
    bool keptApart;
};

class NativeStillPictureCases : public ::testing::TestWithParam<Case> {};

// Where the field can be drawn apart, a new text over the kept art gives the full drawing's
// picture; where it cannot, nothing is kept and the layer draws in full.
TEST_P(NativeStillPictureCases, KeepsTheStillArtOnlyWhereTheTextCanBeDrawnOverIt) {
    const Case& c = GetParam();
    Screen screen = makeScreen(screenWith(c.fieldGroup, c.after));
    NativeStillPicture still;
    ASSERT_EQ(still.make(screen.views, WIDTH, HEIGHT, ArtQuality::Best), c.keptApart);
    if (!c.keptApart) return;
    EXPECT_TRUE(screen.field->visible()) << "the field shows again once the still art is drawn";
    EXPECT_EQ(largestDifference(*still.compose(), *drawnInFull(screen)), 0);

    // make() is not called again: the art kept from before must serve for a new text, here one of
    // two lines.
    screen.field->setText("Preparing\n42 %");
    const auto composed = still.compose();
    EXPECT_EQ(largestDifference(*composed, *drawnInFull(screen)), 0);
    screen.field->setVisible(false);
    EXPECT_EQ(largestDifference(*still.compose(), *drawnInFull(screen)), 0) << "a hidden field is left out";
}

// The field's box of 100 x 30, moved by (10, 40), covers x 10 to 110 and y 40 to 70. The rectangle
// that ends at y 20 stays clear of it; the one starting at x 110 merely touches the edge and
// already counts as over it. Opacity or a filter on the group works on the group's finished
// picture, so a text laid on afterwards would miss it.
INSTANTIATE_TEST_SUITE_P(
    Screens, NativeStillPictureCases,
    ::testing::Values(Case{"FieldOnTop", "", "", true},
                      Case{"ArtAfterTheFieldElsewhere", "", R"(<rect x="100" y="0" width="20" height="20" fill="#f00"/>)",
                           true},
                      Case{"ArtAfterTheFieldOverIt", "", R"(<rect x="0" y="40" width="40" height="20" fill="#f00"/>)",
                           false},
                      Case{"ArtAfterTheFieldTouchingItsBox", "",
                           R"(<rect x="110" y="40" width="5" height="5" fill="#f00"/>)", false},
                      Case{"FieldInAHalfTransparentGroup", R"(opacity="0.5")", "", false},
                      Case{"FieldInAFilteredGroup", R"svg(filter="url(#glow)")svg", "", false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });


// The still art cannot know where a view that draws a picture of its own draws: while one shows,
// nothing is kept apart.
TEST(NativeStillPicture, KeepsNothingWhileAViewOfControlsShows) {
    Screen screen = makeScreen(screenWith("", ""));
    const auto controls = std::make_shared<ControlView>();
    auto button = std::make_shared<PushButton>();
    button->setSize(80, 26);
    button->setPosition(10, 40);
    controls->root()->addChild(button);
    screen.views.push_back(controls);
    NativeStillPicture still;
    EXPECT_FALSE(still.make(screen.views, WIDTH, HEIGHT, ArtQuality::Best));
    // The view stays in the list; hiding its root is enough. The same object that was refused
    // before can now keep the art.
    controls->root()->setVisible(false);
    EXPECT_TRUE(still.make(screen.views, WIDTH, HEIGHT, ArtQuality::Best));
}

// An area drawn again changes the art the still picture kept: a later change of texts alone must
// not bring the old art back.
TEST(NativeStillPicture, AnAreaDrawnAgainIsNotUndoneByAChangeOfTexts) {
    // Declared first so that its renderer outlives the context and the layer that use it.
    HeadlessRuntime runtime(WIDTH, HEIGHT);
    const auto gpu = std::make_shared<GpuContext>(&runtime.renderer());
    NativeLayer layer(WIDTH, HEIGHT);
    Screen screen = makeScreen(screenWith("", ""));
    layer.addChild(screen.views.front());
    ASSERT_EQ(layer.render(gpu), 1);

    screen.views.front()->node()->getChildAt(1)->setVisible(false);  // the badge, above the field
    // Takes in the badge, which reaches to 32, and its glow, but ends at y 39, just short of the
    // field's box at y 40.
    screen.views.front()->invalidate(Rectangle{0, 0, 45, 39});
    layer.render(gpu);
    screen.field->setText("Preparing");
    // Announces changed texts only, so the layer may reuse its kept art, and that art must already
    // be without the badge.
    screen.views.front()->invalidateTexts();
    layer.render(gpu);
    // Held by value, so the next render cannot change it.
    const Bitmap partly = layer.pictureTexture()->source()->bitmap();

    // Without a rectangle the whole picture is drawn anew, which makes it the reference for the
    // one pieced together.
    layer.invalidate();
    layer.render(gpu);
    const Bitmap whole = layer.pictureTexture()->source()->bitmap();
    int differing = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) differing += partly.getPixel(x, y) != whole.getPixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace quintavo::platform
