#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/ComboBox.hpp"
#include "platform/native/controls/ControlView.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "platform/native/controls/TextArea.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace quintavo::platform {
namespace {

// An art view under a view of controls: whatever the controls change, the layer's picture after
// redrawing only the areas touched is the picture a whole redraw makes.
TEST(NativeLayerRedraw, DrawingOnlyTheChangedAreasGivesTheWholePicture) {
    HeadlessRuntime runtime(300, 200);
    const auto gpu = std::make_shared<GpuContext>(&runtime.renderer());
    NativeLayer layer(300, 200);
    const auto document = ArtDocument::loadString(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:art="urn:quintavo:art" width="300" height="200">
             <defs><g id="panel"><rect x="0" y="0" width="300" height="200" fill="#3366aa"/>
             <circle cx="150" cy="100" r="60" fill="#ffcc00"/></g></defs></svg>)",
        "panel.svg");
    layer.addChild(std::make_shared<NativeView>(document->createSymbol("panel"), "panel"));
    const auto view = std::make_shared<ControlView>();
    layer.addChild(view);
    auto button = std::make_shared<PushButton>();
    button->setSize(80, 26);
    button->setLabel("GC");
    auto field = std::make_shared<TextArea>();
    field->setSize(120, 60);
    field->setPosition(10, 40);
    field->setBackground(true);
    field->setMultiline(true);
    auto combo = std::make_shared<ComboBox>();
    combo->setSize(90, 26);
    combo->setPosition(200, 5);
    combo->setItems({"main_menu", "achievements_menu", "level1"});
    for (const auto& control : {std::static_pointer_cast<NativeControl>(field), std::static_pointer_cast<NativeControl>(button),
                                std::static_pointer_cast<NativeControl>(combo)}) {
        view->root()->addChild(control);
    }
    ASSERT_GT(layer.render(gpu), 0);

    // Changes in several places, each drawn on its own render.
    button->setPosition(150, 150);
    layer.render(gpu);
    field->appendText("a line\nanother line, longer than the box is wide");
    layer.render(gpu);
    combo->open();
    layer.render(gpu);
    combo->close();
    button->setLabel("SLEEP");
    layer.render(gpu);
    const Bitmap partly = layer.pictureTexture()->source()->bitmap();

    layer.invalidate();
    layer.render(gpu);
    const Bitmap whole = layer.pictureTexture()->source()->bitmap();
    ASSERT_EQ(partly.width(), whole.width());
    // The art's antialiased edges may come out a few levels apart when drawn from another origin.
    auto apart = [](uint32_t a, uint32_t b) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        }
        return most;
    };
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (apart(partly.getPixel(x, y), whole.getPixel(x, y)) > 16) {
                ++differing;
                ADD_FAILURE() << "at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// A picture too wide for any texture fails once; it is not drawn again at every frame, nor when
// only an area of it changes, but after the next change of the whole layer.
TEST(NativeLayerRedraw, APictureThatFailsIsTriedAgainOnlyAfterTheNextChange) {
    HeadlessRuntime runtime(300, 200);
    const auto gpu = std::make_shared<GpuContext>(&runtime.renderer());
    NativeLayer layer(gpu->maxTextureSize() + 1, 20);
    const auto view = std::make_shared<ControlView>();
    layer.addChild(view);
    auto button = std::make_shared<PushButton>();
    button->setSize(80, 16);
    view->root()->addChild(button);
    EXPECT_ANY_THROW(layer.render(gpu));

    EXPECT_NO_THROW(layer.render(gpu)) << "no change: nothing is drawn again";
    button->setLabel("GC");  // only the button's area
    EXPECT_NO_THROW(layer.render(gpu));
    EXPECT_EQ(layer.pictureTexture(), nullptr);

    layer.invalidate();
    EXPECT_ANY_THROW(layer.render(gpu));
}

}  // namespace
}  // namespace quintavo::platform
