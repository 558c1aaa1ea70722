/*
 * Runs a minimal menu screen on the services of a headless app and checks how it is built, when it
 * starts and when its clock runs, then checks who owns the bitmap fonts the importer registers.
 * The fixture boots the app until the menus are loaded and maps the probe view to its mediator.
 * Adding a view to the engine is then enough: the mediator initialises it, which builds the
 * children named in the configuration. Time passes only through stepped frames, so the tests place
 * their checks just before or after the start at 0.1 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GlobalEvent.hpp"
#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "core/engine/Engine.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/base/model/importer/IImporterMenus.hpp"
#include "game/base/model/importer/ImporterMenus.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/view/base/MenuViewBase.hpp"
#include "game/menus/view/base/MenuViewMediatorBase.hpp"
#include "platform/display/TextField.hpp"
#include "platform/injector/Context.hpp"
#include "platform/injector/MediatorMap.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo {
namespace {

// A screen that counts its starts, on the real app's services.
class ProbeView final : public MenuViewBase {
public:
    using MenuViewBase::MenuViewBase;
    int starts = 0;
    // Names come in child order, which is also drawing order: the first one lies at the bottom.
    std::vector<std::string> childNames() const {
        std::vector<std::string> names;
        for (const auto& part : children()) names.push_back(part->name());
        return names;
    }

protected:
    // The base start runs first, so a counted start is one the base class has already carried out.
    void start() override {
        MenuViewBase::start();
        ++starts;
    }
};

class ProbeMediator final : public MenuViewMediatorBase {
public:
    // The base class is initialised before the member, so it receives a copy of the pointer before
    // the parameter is moved from.
    ProbeMediator(platform::Injector& injector, std::shared_ptr<ProbeView> view)
        : MenuViewMediatorBase(injector, view), view(std::move(view)) {}
    // The fixture never initialises a view itself; its children appear because this call is made
    // when the view is added.
    void initialize() override { view->initialize(); }

private:
    std::shared_ptr<ProbeView> view;
};

// The app past the menus' load, with probe screens added to the GPU root as the manager adds its.
class MenuViewBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also skips the test body, which could not work without the loaded
        // menus module.
        ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
        // The mapping must exist before the first probe view is added, or no mediator would be
        // made for it.
        app.app().context()->mediatorMap()->mapView<ProbeView, ProbeMediator>();
    }
    std::shared_ptr<IAppAssetManager> menus() {
        return app.app().context()->injector().get<IFilesLoader>()->getAssetManager(GameModuleIDs::MENUS);
    }
    // The id selects the menu element that lists the children. The returned pointer keeps the view
    // readable after it has been removed and disposed.
    std::shared_ptr<ProbeView> show(const std::string& id = MenuTypes::MAIN) {
        auto view = std::make_shared<ProbeView>(id, menus());
        app.engine()->addChild(view);
        return view;
    }
    void frames(int count) {
        // One step is 1/60 s, so 0.1 s is 6 steps. The tests use 5 or fewer to stay before the
        // start and 7 to be past it.
        for (int i = 0; i < count; ++i) app.step();
    }

    test::HeadlessApp app;
};

TEST_F(MenuViewBaseTest, AScreenBuildsItsListedChildrenBottomFirstAndStartsATenthOfASecondLater) {
    const auto view = show();
    EXPECT_EQ(view->childNames(), (std::vector<std::string>{"background", "title", "playBtn", "achievementsBtn",
                                                            "infoBottom", "facebookBtn", "twitterBtn", "aboutBtn",
                                                            "soundBtn"}));
    EXPECT_FALSE(view->touchable()) << "touches come only once started";
    frames(5);  // 0.083 s
    EXPECT_EQ(view->starts, 0);
    EXPECT_DOUBLE_EQ(view->elapsedTime(), 0);
    frames(2);
    EXPECT_EQ(view->starts, 1);
    EXPECT_TRUE(view->touchable());
    frames(30);
    EXPECT_EQ(view->starts, 1);
    // Of the 30 frames about 0.5 s must show on the clock; two frames of tolerance cover the step
    // in which the screen started.
    EXPECT_NEAR(view->elapsedTime(), 30.0 / 60, 2.0 / 60);
}

// A screen disabled before its start stays still at its start and begins at its next enable; the
// clock counts only enabled time.
TEST_F(MenuViewBaseTest, TheClockAdvancesOnlyWhileTheStartedScreenIsEnabled) {
    const auto view = show();
    frames(3);  // 0.05 s
    view->disable();
    // 3 + 27 frames make 0.5 s, well past the start at 0.1 s, so the start has happened while the
    // screen was disabled.
    frames(27);  // to 0.5 s
    EXPECT_EQ(view->starts, 1) << "started at 0.1 s";
    EXPECT_FALSE(view->touchable());
    EXPECT_DOUBLE_EQ(view->elapsedTime(), 0);
    view->enable();
    EXPECT_TRUE(view->touchable());
    frames(30);
    // The clock shows the 30 enabled frames and nothing of the 0.4 s spent waiting before them.
    EXPECT_NEAR(view->elapsedTime(), 0.5, 2.0 / 60);
    view->disable();
    const double stopped = view->elapsedTime();
    frames(30);
    // An exact comparison, since not even one step may be counted while disabled.
    EXPECT_DOUBLE_EQ(view->elapsedTime(), stopped);
}

TEST_F(MenuViewBaseTest, AScreenDisposedInItsFirstTenthOfASecondNeverStarts) {
    const auto view = show();
    frames(2);
    view->removeFromParent();
    view->dispose();
    // Together 22 frames, about 0.37 s: a start still pending after dispose would have fired by
    // now.
    frames(20);
    EXPECT_EQ(view->starts, 0);
    EXPECT_DOUBLE_EQ(view->elapsedTime(), 0);
}

TEST_F(MenuViewBaseTest, AScreenWithoutItsMenuElementIsLoggedAndBuiltEmpty) {
    const auto view = show("no_such_screen");
    EXPECT_TRUE(view->childNames().empty());
    // The message carries the name of the concrete class, so the log tells which screen lacks its
    // element.
    EXPECT_TRUE(app.logged("[ProbeView] [ERROR] Error while getting childrenNames from _logicXml, _logicXml = null"));
    frames(7);
    EXPECT_EQ(view->starts, 1) << "it still starts";
}

// The importer registers each face of the configuration document once, whoever initialises it,
// and unregisters only what it registered itself.
TEST_F(MenuViewBaseTest, TheImporterRegistersEachFontOnceAndCleansUpOnlyItsOwn) {
    auto& injector = app.app().context()->injector();
    // The list of registered fonts is on the concrete importer, not on the interface the injector
    // hands out.
    const auto shared = std::dynamic_pointer_cast<ImporterMenus>(injector.get<IImporterMenus>());
    ASSERT_NE(shared, nullptr);
    // A copy, because cleanup empties the importer's own list and the names are needed afterwards.
    const std::vector<std::string> faces = shared->registeredFonts();
    ASSERT_FALSE(faces.empty()) << "the menus module has bitmap fonts";
    const auto font = platform::TextField::getBitmapFont(faces.front());
    ASSERT_NE(font, nullptr);

    shared->initWith(shared->configXml(), menus());
    EXPECT_EQ(shared->registeredFonts(), faces) << "a second init registers no face again";
    // Comparing the pointer shows that the font was left in place, not registered anew under the
    // same name.
    EXPECT_EQ(platform::TextField::getBitmapFont(faces.front()), font);

    ImporterMenus other;
    other.initWith(shared->configXml(), menus());
    EXPECT_TRUE(other.registeredFonts().empty()) << "every face is known already";
    // This importer registered nothing, so its cleanup must leave the shared importer's fonts
    // alone.
    other.cleanup();
    EXPECT_EQ(platform::TextField::getBitmapFont(faces.front()), font) << "not its own to unregister";

    pugi::xml_document unknown;
    unknown.load_string(R"(<child type="hologram" name="x"/>)");
    const auto container = platform::DisplayObjectContainer::create();
    // An unknown type yields null and adds nothing to the container; the log quotes the whole
    // element so it can be found in the configuration.
    EXPECT_EQ(shared->construct(unknown.child("child"), container.get()), nullptr);
    EXPECT_EQ(container->numChildren(), 0u);
    EXPECT_TRUE(app.logged("[ImporterMenus] [ERROR] Unable to create child from xml : <child type=\"hologram\" name=\"x\"/>"));

    // The importer that registered the faces is the one whose cleanup removes them.
    shared->cleanup();
    EXPECT_EQ(platform::TextField::getBitmapFont(faces.front()), nullptr);
    EXPECT_TRUE(shared->registeredFonts().empty());
}

}  // namespace
}  // namespace quintavo
