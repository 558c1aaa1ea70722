/*
 * Drives a loading screen along the path the app uses: an event posted on the bus reaches the
 * screen's mediator, which changes the text shown. A test calls start first, to fill the context
 * with the bus, the resolution matcher, the bundle and the mappings, and then show, since showing
 * the screen sets those mappings to work. The size given to start picks the layout: 480 x 800 has
 * a drawing in the boot bundle and 768 x 1024 has none. The results are read from the text field,
 * the node tree, the log and the mediator map.
 */
#include "loadingscreen/LoadingScreenViewGame.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AppConfig.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "errors/KelvornError.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loadingscreen/LoadingScreenViewMediator.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtTextField.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/injector/Context.hpp"
#include "platform/native/NativeLayer.hpp"
#include "support/BootBundle.hpp"
#include "support/RecordedLogging.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo {
namespace {

// A context over a native layer, wired for loading screens as the app's configuration wires it,
// for a screen of the given size.
class LoadingScreenTest : public ::testing::Test {
protected:
    // Call it once, before show. The rows come from AppConfig itself, so a change to the app's
    // wiring is tested here too. The size reaches the matcher alone; the native layer stays at 480
    // x 800 whatever is passed.
    void start(int width, int height) {
        auto& injector = context->injector();
        injector.mapValue<IAppEventDispatcher>(bus);
        injector.mapValue<IResolutionMatcher>(std::make_shared<ResolutionMatcher>(width, height));
        auto services = std::make_shared<platform::PlatformServices>();
        services->bundle = std::make_shared<platform::BundleFiles>(test::bootBundle());
        injector.mapValue(services);
        // A row may come without a map function, so it is tested before the call, here and in the
        // loop below.
        for (const auto& row : AppConfig::mediatorRows()) {
            if (row.map) row.map(*context->mediatorMap());
        }
        for (const auto& row : AppConfig::processorRows()) {
            if (row.map) row.map(*context->viewProcessorMap());
        }
    }
    std::shared_ptr<LoadingScreenViewGame> show() {
        auto screen = std::make_shared<LoadingScreenViewGame>();
        // The screen is handed the layer alone, so the context over that layer has to be filled by
        // now.
        screen->showOn(*layer);
        return screen;
    }
    // Both payloads travel with the event and its type decides which one counts: a percentage
    // event that carries the message "ignored" leaves the shown message alone.
    void post(const char* type, const std::string& message = "", double percentage = 0) {
        bus->dispatchEvent(LoadingScreenEvent::createEventWith(type, message, percentage));
    }
    // Call it only for a screen whose layout has a drawing, because textField() is null otherwise
    // and is dereferenced here.
    static std::string text(const LoadingScreenViewGame& screen) { return screen.textField()->text(); }

    // Members are built in the order of declaration and destroyed in reverse, so the two captures
    // are in place before the layer and the context exist and go after them.
    test::TraceCapture trace;
    test::RecordedLogging logging;
    std::shared_ptr<platform::NativeLayer> layer = std::make_shared<platform::NativeLayer>(480, 800);
    // Uses the layer, which therefore has to be declared above it.
    std::shared_ptr<platform::Context> context = platform::Context::create(layer);
    std::shared_ptr<AppEventDispatcher> bus = std::make_shared<AppEventDispatcher>();
};

TEST_F(LoadingScreenTest, ShowsTheMessageAndThePercentageRoundedToTwoDecimals) {
    struct Case {
        double percentage;
        std::string secondLine;
    };
    // Values above 100, infinity included, are held at 100. A value that is negative, NaN or
    // rounds to 0 at two decimals, as 0.004 does, leaves the second line empty. Trailing zeros are
    // not written, so 37.5 keeps one decimal.
    const std::vector<Case> cases{
        {0.01, "0.01 %"},   {37.5, "37.5 %"},   {100, "100 %"},  {12.3456, "12.35 %"},
        {33.333333, "33.33 %"}, {150, "100 %"}, {std::numeric_limits<double>::infinity(), "100 %"},
        {0, ""},            {-3, ""},           {0.004, ""},      {std::nan(""), ""},
    };
    start(480, 800);
    const auto screen = show();
    // The checks below dereference the field, so a missing one has to end the test here.
    ASSERT_NE(screen->textField(), nullptr);
    // The text is the message, a line feed and the percentage line, so a lone line feed remains
    // when both are empty.
    EXPECT_EQ(text(*screen), "\n") << "a new screen has no message and no percentage";
    post(LoadingScreenEvent::SHOW_MESSAGE, "Calibrating the power-ups");
    for (const Case& c : cases) {
        post(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", c.percentage);
        EXPECT_EQ(text(*screen), "Calibrating the power-ups\n" + c.secondLine) << c.percentage;
    }
}

// Each post changes its own half of the text; the field keeps the drawing's own format.
TEST_F(LoadingScreenTest, AMessageKeepsThePercentageAndAPercentageKeepsTheMessage) {
    start(480, 800);
    const auto screen = show();
    // Taken before the first post, so the comparison further down shows whether writing the text
    // changed the format.
    const platform::ArtTextFormat drawn = screen->textField()->defaultTextFormat();
    post(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", 42);
    EXPECT_EQ(text(*screen), "\n42 %");
    post(LoadingScreenEvent::SHOW_MESSAGE, "Greasing the pinwheel");
    EXPECT_EQ(text(*screen), "Greasing the pinwheel\n42 %");
    post(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "ignored", 99);
    EXPECT_EQ(text(*screen), "Greasing the pinwheel\n99 %");
    EXPECT_EQ(screen->textField()->textFormat(), drawn);
    EXPECT_EQ(drawn.font, "DejaVu Sans");
    EXPECT_EQ(drawn.color, 0x1D3C6Eu);
}

// The drawing of the screen's layout, stretched to the screen, takes no pointer input.
TEST_F(LoadingScreenTest, TheDrawingOfTheLayoutFillsTheScreenWithoutPointerInput) {
    start(480, 800);  // the 320 x 534 layout
    const auto screen = show();
    const auto& holder = static_cast<const platform::ArtContainer&>(*screen->node());
    ASSERT_EQ(holder.numChildren(), 1);
    const auto drawing = holder.getChildAt(0);
    // The axes are scaled separately: 480 / 320 = 1.5 across and 800 / 534, about 1.498, down.
    EXPECT_DOUBLE_EQ(drawing->scaleX(), 1.5);
    EXPECT_DOUBLE_EQ(drawing->scaleY(), 800.0 / 534);
    // The bounds are in the drawing's own units and need the scale to become screen pixels. The
    // margin allows for 800 / 534 having no exact double.
    EXPECT_NEAR(drawing->getBounds(nullptr).height * drawing->scaleY(), 800, 1e-9);
    EXPECT_FALSE(holder.mouseEnabled());
    EXPECT_FALSE(holder.mouseChildren());
    // No container takes pointer input or lets it reach its children.
    const std::function<void(const platform::ArtNode&)> expectNoInput = [&](const platform::ArtNode& node) {
        // The cast below is valid for containers alone, so other nodes have to leave first.
        if (!node.isContainer()) return;
        EXPECT_FALSE(node.mouseEnabled()) << node.name();
        EXPECT_FALSE(static_cast<const platform::ArtContainer&>(node).mouseChildren()) << node.name();
        for (int i = 0; i < node.numChildren(); ++i) expectNoInput(*node.getChildAt(i));
    };
    expectNoInput(*drawing);
    EXPECT_EQ(layer->children().back(), screen);
}

// A layout without a drawing: the error line, nothing shown, the posts ignored.
TEST_F(LoadingScreenTest, ALayoutWithoutADrawingShowsNothingAndIgnoresThePosts) {
    start(768, 1024);  // the 320 x 427 layout
    const auto screen = show();
    EXPECT_TRUE(logging.has("[LoadingScreenViewGame] [ERROR] Unable to create view with class name 'loadingscreen320x427' "));
    // Posted before the checks, so that they also show that neither event creates a field or a
    // child afterwards.
    post(LoadingScreenEvent::SHOW_MESSAGE, "Calibrating the power-ups");
    post(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", 50);
    EXPECT_EQ(screen->textField(), nullptr);
    EXPECT_EQ(static_cast<const platform::ArtContainer&>(*screen->node()).numChildren(), 0);
}

// The mediator is made as the screen enters the layer and goes as it leaves; it relays the two
// update types only.
TEST_F(LoadingScreenTest, TheMediatorLivesWhileTheScreenIsShownAndRefusesOtherTypes) {
    start(480, 800);
    const auto screen = show();
    const auto mediators = context->mediatorMap()->mediatorsOf(*screen);
    ASSERT_EQ(mediators.size(), 1u);
    const auto mediator = std::dynamic_pointer_cast<LoadingScreenViewMediator>(mediators.front());
    ASSERT_NE(mediator, nullptr);
    try {
        // The handler is called directly with a foreign event. The error text is put together from
        // the class, the handler and the event type, so renaming one of them changes the expected
        // string.
        mediator->onLoadingScreenEvent(GlobalEvent::createEventWith(GlobalEvent::LOAD_MENUS));
        ADD_FAILURE() << "no error";
    } catch (const KelvornError& error) {
        EXPECT_EQ(error.message(), "LoadingScreenViewMediator-onLoadingScreenEvent-GlobalEvent__load_menus unmanaged!!!");
    }

    // This takes the screen off the layer, which ends its mediator. The local pointer keeps the
    // object itself alive, so it can still be asked for its message.
    screen->destroy();
    EXPECT_TRUE(layer->children().empty());
    EXPECT_FALSE(context->mediatorMap()->hasMediator(*screen));
    post(LoadingScreenEvent::SHOW_MESSAGE, "after");  // nobody is left to hear it
    // No message was posted while the screen was shown, so "after" could appear here only if a
    // listener had stayed on the bus.
    EXPECT_EQ(screen->message(), "");
}

}  // namespace
}  // namespace quintavo
