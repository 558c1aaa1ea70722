// A layout file with mistakes in it: each one is logged, and the screens show and work with what is
// left.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>

#include "support/Screens.hpp"
#include "game/menus/MenuTypes.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo {
namespace {

// A copy of the repository's bundle whose layout file the test edits.
class EditedBundle {
public:
    EditedBundle() {
        std::filesystem::copy(std::filesystem::path(QUINTAVO_ASSETS_DIR), _folder.path() / "assets",
                              std::filesystem::copy_options::recursive);
        _document.load_file(layoutFile().c_str());
    }
    pugi::xml_node menu(const char* id) { return _document.child("logic").find_child_by_attribute("menu", "id", id); }
    void save() { ASSERT_TRUE(_document.save_file(layoutFile().c_str())); }
    const std::filesystem::path& root() const { return _folder.path(); }

private:
    std::filesystem::path layoutFile() const { return _folder.path() / "assets" / "xml" / "menusLogic.xml"; }
    test::TemporaryFolder _folder;
    pugi::xml_document _document;
};

TEST(BadLayout, EachMistakeIsLoggedAndTheScreensShowWhatTheyCan) {
    EditedBundle bundle;
    // The about screen loses its element; the main menu gets an unknown child, tweens with missing
    // targets, an unknown transition and malformed numbers.
    bundle.menu(MenuTypes::ABOUT).parent().remove_child(bundle.menu(MenuTypes::ABOUT));
    auto main = bundle.menu(MenuTypes::MAIN);
    main.child("children").attribute("names") = "background,ghostPart,title,playBtn,achievementsBtn,infoBottom,"
                                                "facebookBtn,twitterBtn,aboutBtn,soundBtn";
    auto intro = main.child("animations").find_child_by_attribute("animation", "id", "intro");
    auto title = intro.find_child_by_attribute("tween", "target", "title");
    title.attribute("transition") = "wobbly";
    title.attribute("duration") = "0,3";
    auto lost = intro.append_copy(title);
    lost.attribute("target") = "ghostTween";
    auto lostPath = intro.append_copy(title);
    lostPath.attribute("target") = "nothere.label";
    bundle.save();

    test::HeadlessApp::Options options;
    options.bundleRoot = bundle.root();
    test::Screens screens(options);
    ASSERT_TRUE(screens.bootToMainMenu());
    const auto& app = screens.app;
    EXPECT_TRUE(app.logged("[PlaceholderMenuView] [ERROR] Unable to find child with name ghostPart"));
    EXPECT_TRUE(app.logged("[AnimationHandler] [WARNING] The number '0,3' cannot be read; 0 is used"));
    EXPECT_TRUE(app.logged("[Helpers] [ERROR] getChildByName(name = 'nothere.label' not found!!!"));
    screens.app.saveScreenshot("bad_layout_main_menu");

    // The rest of the main menu is there, in place, and its intro completed: the buttons work.
    const auto titlePart = screens.currentView()->getChildByName("title");
    ASSERT_NE(titlePart, nullptr);
    EXPECT_EQ(screens.currentView()->getChildIndex(*titlePart), 1) << "right above the background";
    EXPECT_GT(titlePart->y(), 0) << "the title dropped in to its place";
    ASSERT_TRUE(screens.tapOn("aboutBtn"));
    screens.settle();

    // The about screen without its element: logged, shown empty (with its overlay), and the back
    // key still closes it.
    EXPECT_EQ(screens.current(), MenuTypes::ABOUT);
    EXPECT_TRUE(app.logged("[PlaceholderMenuView] [ERROR] Error while getting childrenNames from _logicXml, _logicXml = null"));
    EXPECT_EQ(screens.currentView()->numChildren(), 1u) << "only the overlay";
    screens.back();
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_TRUE(screens.noOrphanScreen());
}

}  // namespace
}  // namespace quintavo
