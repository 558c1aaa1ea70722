/*
 * Drives the loading screen of a running headless app purely through events on the app's
 * dispatcher, then inspects the native layer's children for the result. SHOW must add one screen
 * and HIDE must remove it, with the layer's art quality at Best while the screen is up and Low
 * once it is gone. SetUp first waits for the boot chain and hides its screen, so each test starts
 * with none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppConsts.hpp"
#include "core/events/GlobalEvent.hpp"
#include "loadingscreen/ILoadingScreen.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loadingscreen/LoadingScreenViewGame.hpp"
#include "platform/art/ArtTextField.hpp"
#include "platform/native/NativeLayer.hpp"
#include "support/BootBundle.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo {
namespace {

// The app on the boot bundle, past its boot chain (the menus loaded) and with the loading screen
// taken down, as the first screen takes it down.
class LoadingScreenCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE, 10));
        post(LoadingScreenEvent::HIDE);
        ASSERT_EQ(screens(), 0);
    }
    static test::HeadlessApp::Options options() {
        test::HeadlessApp::Options options;
        options.bundleRoot = test::bootBundle();
        return options;
    }
    void post(const char* type, const std::string& message = "", double percentage = 0) {
        // The dispatcher is reached through lock(), so posting works only while the app member is
        // alive.
        AppConsts::appEventDispatcher.lock()->dispatchEvent(LoadingScreenEvent::createEventWith(type, message, percentage));
    }
    platform::NativeLayer& layer() { return app.app().nativeLayer(); }
    // Counts by the ILoadingScreen interface, so a loading screen of another class would be
    // counted too, whereas screen() finds LoadingScreenViewGame alone and gives null when there is
    // none.
    int screens() {
        int count = 0;
        for (const auto& view : layer().children()) count += std::dynamic_pointer_cast<ILoadingScreen>(view) != nullptr;
        return count;
    }
    std::shared_ptr<LoadingScreenViewGame> screen() {
        for (const auto& view : layer().children()) {
            if (auto found = std::dynamic_pointer_cast<LoadingScreenViewGame>(view)) return found;
        }
        return nullptr;
    }

    // The options are built by a static function because this initializer runs while the fixture
    // is still being constructed.
    test::HeadlessApp app{options()};
};

TEST_F(LoadingScreenCommands, ASecondShowMakesNothingAndOneHideTakesTheScreenDown) {
    EXPECT_EQ(layer().quality(), platform::ArtQuality::Low) << "after the hide";
    post(LoadingScreenEvent::SHOW);
    const auto first = screen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layer().quality(), platform::ArtQuality::Best);
    // The message is posted between the two shows, so a second show that rebuilt or cleared the
    // screen would be caught by the text check below.
    post(LoadingScreenEvent::SHOW_MESSAGE, "Calibrating the power-ups");
    post(LoadingScreenEvent::SHOW);
    EXPECT_EQ(screens(), 1);
    // Holding the first screen in a shared pointer keeps its address from being reused, so equal
    // pointers really mean the same screen.
    EXPECT_EQ(screen(), first);
    EXPECT_EQ(first->textField()->text(), "Calibrating the power-ups\n") << "its text stays";

    post(LoadingScreenEvent::HIDE);
    EXPECT_EQ(screens(), 0);
    EXPECT_EQ(layer().quality(), platform::ArtQuality::Low);
    post(LoadingScreenEvent::HIDE);  // nothing to take down
    EXPECT_EQ(screens(), 0);
}

// The mediator listens before the show returns, so an update posted right after it is shown; a new
// screen starts empty whatever the one before it showed.
TEST_F(LoadingScreenCommands, ANewScreenStartsEmptyAndHearsTheFirstUpdate) {
    post(LoadingScreenEvent::SHOW);
    post(LoadingScreenEvent::SHOW_MESSAGE, "Loading marbles in the canon");
    // The percentage goes on the second line as "64 %", and the empty message sent with it leaves
    // the first line as it was.
    post(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", 64);
    EXPECT_EQ(screen()->textField()->text(), "Loading marbles in the canon\n64 %");
    post(LoadingScreenEvent::HIDE);

    post(LoadingScreenEvent::SHOW);
    post(LoadingScreenEvent::SHOW_MESSAGE, "Recalibrating the pinwheel");
    // With the percentage left out it is 0, and the expected text then ends after the line break
    // with no "0 %". The 64 of the previous screen must not come back either.
    post(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE);
    EXPECT_EQ(screen()->textField()->text(), "Recalibrating the pinwheel\n");
    app.step();
    app.saveScreenshot("loading_screen_restoring");
}

}  // namespace
}  // namespace quintavo
