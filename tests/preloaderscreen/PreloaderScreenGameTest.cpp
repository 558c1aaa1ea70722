/*
 * Checks that the preloader screen puts the drawing for its layout on top of a native layer and
 * takes it away again, and that it shows nothing when the drawing cannot be had. The helper builds
 * the screen through an injector from a bundle folder and a screen size. The size selects the
 * layout and the bundle supplies the drawings, so the tests vary these two and then look at the
 * layer's children and the recorded log.
 */
#include "preloaderscreen/PreloaderScreenGame.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/NativeView.hpp"
#include "support/BootBundle.hpp"
#include "support/RecordedLogging.hpp"
#include "support/TraceCapture.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo {
namespace {

// A preloader made as the native root makes it: injected with the screen's resolution matcher and
// the bundle's drawings.
std::shared_ptr<PreloaderScreenGame> preloader(const std::filesystem::path& bundle, int width, int height) {
    // The injector lives only for this call, so both values must be mapped before instantiate() is
    // reached.
    platform::Injector injector;
    injector.mapValue<IResolutionMatcher>(std::make_shared<ResolutionMatcher>(width, height));
    auto services = std::make_shared<platform::PlatformServices>();
    services->bundle = std::make_shared<platform::BundleFiles>(bundle);
    injector.mapValue(services);
    return injector.instantiate<PreloaderScreenGame>();
}

TEST(PreloaderScreenGame, ShowsTheLayoutsDrawingOnTopUntilDestroyed) {
    test::TraceCapture trace;
    test::RecordedLogging logging;
    platform::NativeLayer layer(320, 480);
    // A view that is already there shows two things: the screen is added above it, and destroy()
    // removes nothing but its own view.
    layer.addChild(std::make_shared<platform::NativeView>(platform::ArtContainer::create(), "below"));
    const auto screen = preloader(test::bootBundle(), 320, 480);
    screen->show(layer);

    ASSERT_NE(screen->view(), nullptr);
    // The last child is the topmost one.
    EXPECT_EQ(layer.children().back(), screen->view());
    const auto& drawing = *screen->view()->node();
    // At 320 by 480 the drawing fits the screen as it is, so it is neither scaled nor cut short.
    EXPECT_DOUBLE_EQ(drawing.scaleX(), 1);
    // Neither the drawing nor its children may take the mouse.
    EXPECT_FALSE(drawing.mouseEnabled());
    EXPECT_FALSE(static_cast<const platform::ArtContainer&>(drawing).mouseChildren());
    EXPECT_DOUBLE_EQ(drawing.getBounds(nullptr).height, 480);

    screen->destroy();
    ASSERT_EQ(layer.children().size(), 1u);
    EXPECT_EQ(layer.children().front()->name(), "below");
}

// Without a drawing for the layout, whatever the reason, the error line is written and nothing shown.
TEST(PreloaderScreenGame, WithoutItsDrawingShowsNothing) {
    test::TemporaryFolder broken;
    broken.put("assets/screens/loading.svg", "not a drawing");
    test::TemporaryFolder empty;
    struct Case {
        const char* name;
        // The first bundle is good but lacks this layout, the second holds a file that does not
        // parse and the third has no file at all.
        std::filesystem::path bundle;
        int width, height;
        std::string drawingsLine;  // empty: the drawings were read
    };
    const std::vector<Case> cases{
        {"no drawing of the layout", test::bootBundle(), 768, 1024, ""},
        {"drawings that are no SVG", broken.path(), 320, 480, "[PreloaderScreenGame] [ERROR] Unable to read the screen drawings "},
        {"no drawings", empty.path(), 320, 480, "[PreloaderScreenGame] [ERROR] Unable to read the screen drawings "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TraceCapture trace;
        test::RecordedLogging logging;
        platform::NativeLayer layer(c.width, c.height);
        const auto screen = preloader(c.bundle, c.width, c.height);
        screen->show(layer);
        EXPECT_TRUE(layer.children().empty());
        EXPECT_EQ(screen->view(), nullptr);
        // 768 by 1024 has a ratio of 0.75, which is that of 320 by 427, so this size asks for the
        // other layout's name.
        const std::string name = c.height == 1024 ? "preloader320x427" : "preloader320x480";
        EXPECT_TRUE(logging.has("[PreloaderScreenGame] [ERROR] Unable to create view with class name '" + name + "' "));
        if (!c.drawingsLine.empty()) {
            // Just the start is compared, as the rest of the line is not fixed by the case.
            EXPECT_TRUE(logging.hasPrefix(c.drawingsLine));
        }
        // destroy() must also work when show() made no view.
        screen->destroy();
    }
}

}  // namespace
}  // namespace quintavo
