/*
 * Exercises the life cycle of GameUiTheme: initWith() makes a theme from the resolution scale and
 * the module's assets, a further initWith() disposes and replaces it, and destroy() leaves none.
 * Two tests drive it alone with a fixed scale and no module, and the last one reads the theme that
 * the running app has made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/GlobalEvent.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/model/theme/GameUiTheme.hpp"
#include "core/model/theme/IGameUiTheme.hpp"
#include "core/model/theme/MetalTheme.hpp"
#include "platform/injector/Context.hpp"
#include "support/HeadlessApp.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

// Gives one number as all three scales, so a test sets the size of the theme with a single value.
class Scale final : public IResolutionMatcher {
public:
    explicit Scale(double scaleXY) : _scaleXY(scaleXY) {}
    LayoutPoint bestResolutionPt() const override { return {320, 480}; }
    double scaleX() const override { return _scaleXY; }
    double scaleY() const override { return _scaleXY; }
    double scaleXY() const override { return _scaleXY; }

private:
    double _scaleXY;
};

TEST(GameUiTheme, ControlsAreSizedByAThirdOfTheAppScale) {
    test::RecordedLogging logging;
    for (const auto [scaleXY, expected] : {std::pair{3.0, 1.0}, std::pair{1.5, 0.5}, std::pair{2.25, 0.75}}) {
        GameUiTheme theme(std::make_shared<Scale>(scaleXY));
        // Without a module there is no atlas to draw from. A theme is made all the same, and the
        // lack is only logged as a warning.
        theme.initWith(nullptr);
        ASSERT_NE(theme.theme(), nullptr);
        EXPECT_DOUBLE_EQ(theme.theme()->scale(), expected) << scaleXY;
    }
    EXPECT_TRUE(logging.has("[GameUiTheme] [WARNING] initWith(); the module has no atlas 'metal_mobile'"));
}

TEST(GameUiTheme, ASecondInitReplacesTheThemeAndCleanupWithoutOneDoesNothing) {
    test::RecordedLogging logging;
    GameUiTheme theme(std::make_shared<Scale>(1));
    // Runs before any initWith(), so there is no theme to dispose yet.
    theme.cleanup();
    EXPECT_EQ(theme.theme(), nullptr);
    theme.initWith(nullptr);
    // Held across the second initWith() so that the replaced theme can still be asked whether it
    // was disposed.
    const auto first = theme.theme();
    theme.initWith(nullptr);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_NE(theme.theme(), first);
    EXPECT_FALSE(theme.theme()->isDisposed());
    theme.destroy();
    EXPECT_EQ(theme.theme(), nullptr);
}

// The app's theme, made when the menus load, draws from the module's theme atlas.
TEST(GameUiTheme, TheAppsThemeUsesTheMenusModulesAtlas) {
    test::HeadlessApp app;
    ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
    auto& injector = app.app().context()->injector();
    const auto theme = injector.get<IGameUiTheme>()->theme();
    ASSERT_NE(theme, nullptr);
    EXPECT_DOUBLE_EQ(theme->scale(), injector.get<IResolutionMatcher>()->scaleXY() / 3);
    ASSERT_NE(theme->atlas(), nullptr);
    for (const char* region : {MetalTheme::LIST_BACKGROUND, MetalTheme::SCROLL_BAR_THUMB, MetalTheme::SCROLL_BAR_TRACK}) {
        EXPECT_NE(theme->texture(region), nullptr) << region;
    }
}

}  // namespace
}  // namespace quintavo
