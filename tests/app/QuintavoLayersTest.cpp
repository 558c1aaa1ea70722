#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppConsts.hpp"
#include "core/engine/Engine.hpp"
#include "core/events/GlobalEvent.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/IViewComponent.hpp"
#include "platform/injector/Mediator.hpp"
#include "platform/injector/MediatorMap.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/NativeView.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo {
namespace {

using test::HeadlessApp;

// A drawing of the native layer: an opaque green 100 x 50 rectangle at (20, 30).
std::shared_ptr<platform::NativeView> greenPanel() {
    static const auto document = platform::ArtDocument::loadString(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:art="urn:quintavo:art" width="480" height="800">
             <defs><g id="panel"><rect x="0" y="0" width="100" height="50" fill="#00ff00"/></g></defs>
           </svg>)",
        "panel.svg");
    auto node = document->createSymbol("panel");
    node->setX(20);
    node->setY(30);
    return std::make_shared<platform::NativeView>(node, "panel");
}

uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

// Records what the mediator map did with the views it was given.
struct Journal {
    std::vector<std::string> lines;
};

class RecordingMediator final : public platform::Mediator {
public:
    RecordingMediator(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void initialize() override { _journal.lines.push_back("initialize " + _name); }
    void destroy() override { _journal.lines.push_back("destroy " + _name); }

private:
    Journal& _journal;
    std::string _name;
};

// A GPU view: a display container that mediators can take.
class GpuView final : public platform::DisplayObjectContainer, public platform::IViewComponent {
public:
    static std::shared_ptr<GpuView> create(std::string name) {
        auto view = std::shared_ptr<GpuView>(new GpuView());
        view->setName(std::move(name));
        return view;
    }
};

TEST(QuintavoLayers, TheNativeLayerIsDrawnAboveTheGpuLayer) {
    HeadlessApp app;
    app.step();
    app.app().nativeLayer().addChild(greenPanel());
    app.step();
    app.saveScreenshot("native_layer_over_gpu");
    const platform::Bitmap picture = app.screenshot();
    EXPECT_EQ(rgb(picture.getPixel(70, 55)), 0x00FF00u) << "the native drawing";
    EXPECT_NE(rgb(picture.getPixel(10, 10)), 0x000000u) << "the GPU layer around it";
    EXPECT_NE(rgb(picture.getPixel(10, 10)), 0x00FF00u);

    // Removed, the drawing leaves the picture at the next frame.
    app.app().nativeLayer().removeChild(*app.app().nativeLayer().getChildByName("panel"));
    app.step();
    EXPECT_NE(rgb(app.screenshot().getPixel(70, 55)), 0x00FF00u);
}

// An opaque native picture hides the GPU layer, so that layer need not be drawn; a picture that
// lets it through, even in part, shows it blended below.
TEST(QuintavoLayers, TheGpuLayerShowsWhereverTheNativePictureLetsItThrough) {
    struct Case {
        const char* name;
        const char* opacity;
        uint32_t shown;  // at the middle of the screen
    };
    for (const Case& c : {Case{"opaque", "1", 0x00FF00u}, Case{"half transparent", "0.5", 0x807F00u}}) {
        SCOPED_TRACE(c.name);
        const auto document = platform::ArtDocument::loadString(
            std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800"><defs><g id="cover">)") +
                R"(<rect width="480" height="800" fill="#00ff00" fill-opacity=")" + c.opacity +
                R"("/></g></defs></svg>)",
            "cover.svg");
        HeadlessApp app;
        app.step();
        app.app().nativeLayer().removeChildren();
        app.engine()->addChild(platform::Quad::create(480, 800, 0xFF0000));
        app.app().nativeLayer().addChild(std::make_shared<platform::NativeView>(document->createSymbol("cover")));
        app.step();
        app.step();  // a frame with the picture already made
        const uint32_t shown = rgb(app.screenshot().getPixel(240, 400));
        for (int shift = 0; shift < 24; shift += 8) {
            EXPECT_NEAR((shown >> shift) & 0xFF, (c.shown >> shift) & 0xFF, 2) << std::hex << shown;
        }
    }
}

// Best quality draws the art with antialiasing, low without; a change of quality draws it again.
TEST(QuintavoLayers, TheNativeQualityChoosesTheAntialiasing) {
    static const auto document = platform::ArtDocument::loadString(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800">
             <defs><g id="disc"><circle cx="100" cy="100" r="40.5" fill="#ffffff"/></g></defs>
           </svg>)",
        "disc.svg");
    HeadlessApp app;
    app.step();
    app.app().nativeLayer().addChild(std::make_shared<platform::NativeView>(document->createSymbol("disc")));
    // The edge pixels: neither the background's colour nor white when antialiased.
    const auto blendedEdgePixels = [&app] {
        const platform::Bitmap picture = app.screenshot();
        int blended = 0;
        for (int x = 50; x < 150; ++x) {
            const uint32_t pixel = rgb(picture.getPixel(x, 100 - 30));
            const uint32_t background = rgb(picture.getPixel(5, 100 - 30));
            if (pixel != 0xFFFFFF && pixel != background) ++blended;
        }
        return blended;
    };
    app.step();
    EXPECT_GT(blendedEdgePixels(), 0);
    app.app().nativeLayer().setQuality(platform::ArtQuality::Low);
    app.step();
    EXPECT_EQ(blendedEdgePixels(), 0);
}

TEST(QuintavoLayers, NativeViewsEnteringTheNativeRootAreMediated) {
    HeadlessApp app;
    app.step();
    Journal journal;
    app.app().context()->mediatorMap()->mapView<platform::NativeView>(
        [&journal](platform::Injector&, const std::shared_ptr<platform::NativeView>& view) {
            return std::make_shared<RecordingMediator>(journal, view->name());
        });
    const auto panel = greenPanel();
    app.app().nativeLayer().addChild(panel);
    app.app().nativeLayer().addChild(panel);  // moved to the top: no second mediator
    app.app().nativeLayer().removeChild(*panel);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"initialize panel", "destroy panel"}));
}

// Views entering the GPU tree anywhere under the stage are mediated, and unmediated as they leave;
// other display objects are passed over.
TEST(QuintavoLayers, GpuViewsAreMediatedAsTheyEnterAndLeaveTheTree) {
    HeadlessApp app;
    app.step();
    Journal journal;
    app.app().context()->mediatorMap()->mapView<GpuView>(
        [&journal](platform::Injector&, const std::shared_ptr<GpuView>& view) {
            return std::make_shared<RecordingMediator>(journal, view->name());
        });
    const auto holder = GpuView::create("screen");
    const auto nested = GpuView::create("nested");
    app.engine()->addChild(holder);
    holder->addChild(nested);
    holder->addChild(platform::Quad::create(10, 10));
    nested->removeFromParent();
    holder->removeFromParent();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"initialize screen", "initialize nested", "destroy nested",
                                                       "destroy screen"}));
}

// After a lost context every texture of both layers is uploaded again from its kept bitmap.
TEST(QuintavoLayers, ALostGpuContextIsRestoredWithEveryTexture) {
    HeadlessApp app;
    // At rest: the menus loaded and the loading screen taken down, as the first screen does.
    ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
    AppConsts::appEventDispatcher.lock()->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::HIDE));
    auto red = platform::Image::create(platform::Texture::fromBitmap(app.gpu(), platform::Bitmap(40, 40, 0xFFFF0000)));
    red->setPosition(300, 300);
    app.engine()->addChild(red);
    // A console's readouts (frame rate, memory) change from frame to frame: it is taken out, so
    // that the screens before and after compare.
    if (const auto console = app.app().nativeLayer().getChildByName("console")) app.app().nativeLayer().removeChild(*console);
    app.app().nativeLayer().addChild(greenPanel());
    app.step();
    const platform::Bitmap before = app.screenshot();
    ASSERT_EQ(rgb(before.getPixel(320, 320)), 0xFF0000u);
    ASSERT_EQ(rgb(before.getPixel(70, 55)), 0x00FF00u);

    // Lost without notice: nothing textured draws.
    app.gpu()->simulateLoss();
    app.step();
    EXPECT_NE(rgb(app.screenshot().getPixel(320, 320)), 0xFF0000u);
    EXPECT_NE(rgb(app.screenshot().getPixel(70, 55)), 0x00FF00u);

    app.loseGpuContext();
    app.step();
    app.saveScreenshot("restored_after_lost_context");
    EXPECT_EQ(app.screenshot(), before);
}

}  // namespace
}  // namespace quintavo
