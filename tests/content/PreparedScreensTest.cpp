// Every screen rebuilt by the importers from the prepared documents and atlases, as the screens
// build their children. Set QUINTAVO_SCREENSHOT_DIR to have each screen drawn by the software
// renderer and kept as a picture there, with the atlases and the documents.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentNeeds.hpp"
#include "content/ModulePreparation.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ITextureHolder.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ImporterFactory.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/image/PngCodec.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo::content {
namespace {

// The regions of all atlases of a module, as the asset manager lends them to the importers: a
// clip's frames are gathered over every atlas.
class ModuleTextures final : public ITextureHolder {
  public:
    // Takes ownership of the atlas. The order of the calls matters for lookups, which ask the
    // atlases in the order they were added.
    void add(std::unique_ptr<platform::TextureAtlas> atlas) { _atlases.push_back(std::move(atlas)); }

    // The first atlas that knows the name wins. Null means that no atlas has it.
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override {
        for (const auto& atlas : _atlases) {
            if (auto texture = atlas->getTexture(name)) return texture;
        }
        return nullptr;
    }
    void getTextures(const std::string& prefix,
                     std::vector<std::shared_ptr<platform::Texture>>& into) const override {
        // The names of all atlases are joined before sorting. If one atlas held frames 0 and 2 and
        // the next one frame 1, appending atlas by atlas would leave them as 0, 2, 1.
        std::vector<std::string> names;
        for (const auto& atlas : _atlases) {
            for (const std::string& name : atlas->getFrameNames(prefix)) names.push_back(name);
        }
        std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
            return platform::TextureAtlas::frameOrder(a, b, prefix.size());
        });
        // Textures are appended and the caller's list is not cleared first. Each name goes through
        // getTexture, so a name held by two atlases would appear twice, both times with the first
        // atlas's texture.
        for (const std::string& name : names) into.push_back(getTexture(name));
    }
    using ITextureHolder::getTextures;

  private:
    std::vector<std::unique_ptr<platform::TextureAtlas>> _atlases;
};

std::vector<std::string> childrenOf(const pugi::xml_node& screen) {
    std::vector<std::string> names;
    const std::string list = screen.child("children").attribute("names").value();
    // The last name has no comma after it, so find gives npos and min turns that into the end of
    // the list. For "a,bc" the steps are start 0, end 1, then start 2, end 4, and start 5 ends the
    // loop. An empty list still yields one empty name, and blanks around commas are kept.
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

class PreparedScreens : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // The steps below dereference the config. A fatal failure in SetUp makes gtest skip the
        // test body.
        ASSERT_TRUE(module().config.has_value());
        // The log comes first so that warnings raised while the textures and fonts are made are
        // recorded as well.
        log = std::make_unique<WarningLog>();
        scene = std::make_unique<platform::test::DisplayScene>(module().screen.width, module().screen.height);
        textures = std::make_shared<ModuleTextures>();
        // The bitmap and the regions of an atlas come from two separate lists that are paired by
        // index, so both have to keep the same order.
        for (size_t index = 0; index < module().atlases.size(); ++index) {
            auto image = platform::Texture::fromBitmap(scene->context, module().result.atlases[index].bitmap);
            textures->add(DocumentTextures::makeAtlas(std::move(image), module().atlases[index]));
        }
        // A font's sheet is itself a region of an atlas, so the fonts can be made only after all
        // atlases have been added.
        for (const FontVO& font : module().config->fonts) {
            platform::TextField::registerBitmapFont(
                DocumentTextures::makeFont(textures->getTexture(font.textureID), font));
        }
    }
    void TearDown() override {
        // Fonts and importers are reached through static calls, not through this object, so what
        // one test leaves there could reach the test of the next layout. The log is dropped last
        // and still records warnings from taking down the scene.
        for (const FontVO& font : module().config->fonts)
            platform::TextField::unregisterBitmapFont(font.face);
        ImporterFactory::destroy();
        scene.reset();
        log.reset();
    }

    const PreparedModule& module() const { return preparedModule(GetParam()); }

    std::shared_ptr<platform::DisplayObject> buildRoot(const std::string& name) {
        // The importers work on the parsed XML and not on the ConfigDocumentVO, so the root is
        // searched for in configXml. The result is null when there is no such root or no importer
        // for its type.
        const pugi::xml_node element =
            ConfigDocumentReader::findRootChild(module().configXml.document_element(), name);
        if (!element) return nullptr;
        auto importer = ImporterFactory::getImporter(element.attribute("type").value(), textures);
        if (!importer) return nullptr;
        importer->create(element);
        // The view has to be fetched before the importer is handed back, since the move leaves
        // nothing here to ask.
        auto view = importer->view();
        ImporterFactory::returnImporter(std::move(importer));
        return view;
    }

    // The view at a dotted path, in a newly built root.
    std::shared_ptr<platform::DisplayObject> buildPath(const std::string& path) {
        // For "hud.scoreItem.scoreTxt" the first dot is at 3 and the root is "hud". The loop then
        // cuts "scoreItem" between the dots at 3 and 13, and "scoreTxt" from 14 to the end. A path
        // without a dot is the root alone and skips the loop.
        const size_t dot = path.find('.');
        std::shared_ptr<platform::DisplayObject> view = buildRoot(path.substr(0, dot));
        // The caller receives only the inner view, so the root is kept here to hold the tree it
        // belongs to for the rest of the test.
        roots.push_back(view);
        for (size_t start = dot; view && start != std::string::npos;) {
            const size_t end = path.find('.', start + 1);
            const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view);
            // For the last name end is npos, and the very large count that results is cut by
            // substr to the rest of the path. A view that is not a container yields null, which
            // ends the loop.
            view = container ? container->getChildByName(path.substr(start + 1, end - start - 1)) : nullptr;
            start = end;
        }
        return view;
    }

    // The sky that code paints beneath every screen.
    void paintSky() {
        auto sky = platform::Quad::create(static_cast<float>(module().screen.width),
                                          static_cast<float>(module().screen.height), 0x0098FE);
        // Two of the four vertices get a lighter colour than the one the quad was created with, so
        // the sky is not a single flat colour.
        sky->setVertexColor(2, 0x91C4FF);
        sky->setVertexColor(3, 0x91C4FF);
        scene->stage->addChild(sky);
    }

    std::unique_ptr<WarningLog> log;
    std::unique_ptr<platform::test::DisplayScene> scene;
    std::shared_ptr<ModuleTextures> textures;
    std::vector<std::shared_ptr<platform::DisplayObject>> roots;
};

// Each child builds without a logged error, draws something and lies at least partly on the
// screen: one placed off it would never be seen.
TEST_P(PreparedScreens, EveryScreenBuildsItsChildrenOnTheScreen) {
    // The device screen in stage coordinates, against which the bounds of each child are held.
    const platform::Rectangle screenArea{0, 0, static_cast<double>(module().screen.width),
                                         static_cast<double>(module().screen.height)};
    for (const pugi::xml_node& screen : layoutLogic().children("menu")) {
        const std::string id = screen.attribute("id").value();
        SCOPED_TRACE(id);
        // All screens share one stage, so the previous screen's children are removed first. That
        // takes the sky away too, which is why it is painted anew for each screen and before the
        // children that lie over it.
        scene->stage->removeChildren();
        paintSky();
        for (const std::string& name : childrenOf(screen)) {
            const auto view = buildRoot(name);
            // Fatal, because the following lines use the view: the first child that cannot be
            // built ends the test for this layout.
            ASSERT_NE(view, nullptr) << name;
            // The view has to be on the stage before its bounds are asked for in the stage's
            // coordinates.
            scene->stage->addChild(view);
            const platform::Rectangle bounds = view->getBounds(scene->stage.get());
            EXPECT_FALSE(bounds.isEmpty()) << name << " draws nothing";
            // Partial overlap is enough. A child 60 wide at x -50 still shows 10 of its width and
            // passes, while the same child at x -80 fails.
            EXPECT_FALSE(bounds.intersection(screenArea).isEmpty()) << name << " lies off the screen";
        }
        // Drawn only for a person to look at: SDL's software renderer samples the wrong rows of
        // large regions low in a large atlas (and may read past the texture doing so).
        if (std::getenv("QUINTAVO_SCREENSHOT_DIR") != nullptr) {
            scene->render();
            scene->saveScreenshot("screen-" + std::to_string(GetParam()) + "-" + id);
        }
    }
    // Asked once after all screens, so it covers everything logged since SetUp, the making of
    // textures and fonts included.
    EXPECT_EQ(log->lines(), std::vector<std::string>{});
    // The folder has to exist already, as std::ofstream does not create directories. For a height
    // of 480 the first atlas would go to atlas-480-0.png and atlas-480-0.xml, and the document to
    // config-480.xml.
    if (const char* folder = std::getenv("QUINTAVO_SCREENSHOT_DIR")) {
        const std::string stem = std::string(folder) + "/atlas-" + std::to_string(GetParam()) + "-";
        for (size_t index = 0; index < module().result.atlases.size(); ++index) {
            platform::PngCodec::write(module().result.atlases[index].bitmap,
                                      stem + std::to_string(index) + ".png");
            std::ofstream(stem + std::to_string(index) + ".xml")
                << AtlasDocumentWriter::toText(module().atlases[index]);
        }
        std::ofstream(std::string(folder) + "/config-" + std::to_string(GetParam()) + ".xml")
            << module().result.configXml;
    }
}

// A text that wraps onto more lines than its field holds loses the lines below, a word wider than
// its field is broken between characters and a character the field's font lacks is left out:
// every text the game writes has to fit the field it goes into.
TEST_P(PreparedScreens, EveryTextTheGameWritesFitsItsField) {
    std::vector<std::string> titles, descriptions, amounts, hints;
    for (const AchievementTexts& texts : achievementTexts(layoutLogic())) {
        titles.push_back(texts.title);
        descriptions.push_back(texts.description);
        // An achievement without a full progress text adds nothing to the amounts, so this list
        // can be shorter than the other two.
        if (!texts.fullProgress.empty()) amounts.push_back(texts.fullProgress);
    }
    const pugi::xml_node level = layoutLogic().find_child_by_attribute("menu", "id", "level1");
    for (const pugi::xml_node& data : level.child("tutorial").child("datas").children("data")) {
        hints.push_back(data.attribute("panelText").value());
    }
    const std::vector<std::string> scores = {"999.999"};
    // Each path is paired with a pointer to one of the lists above, which lets several fields
    // share a list without copying it. The lists have to live as long as this table.
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> fields = {
        {"achievementData.achievementTitle", &titles},
        {"achievementUnlocked.achievementTitle", &titles},
        {"achievementData.achievementDescr", &descriptions},
        {"achievementUnlocked.achievementDescr", &descriptions},
        {"achievementData.achievementAmount", &amounts},
        {"tutorialPanel.tf", &hints},
        {"hud.scoreItem.scoreTxt", &scores},
        {"scoreBoard.scoreGameOverTxt", &scores},
        {"highestScore.achievementsHighScoreTxt", &scores},
    };
    for (const auto& [path, texts] : fields) {
        SCOPED_TRACE(path);
        // An empty list would let the field pass without a single text having been tried.
        ASSERT_FALSE(texts->empty());
        // The cast gives null both for a path that leads nowhere and for a view of another kind,
        // so one check covers the two.
        const auto field = std::dynamic_pointer_cast<platform::TextField>(buildPath(path));
        ASSERT_NE(field, nullptr) << "no text field";
        // Bounds taken relative to the field itself are in its own units, so scales of its parents
        // do not enter the comparison with the twins below.
        const float width = static_cast<float>(field->getBounds(field.get()).width);
        // Makes a field with the same font, font size and auto-size mode but a size of its own, so
        // that a difference in measurement comes from the size alone.
        const auto measure = [&](const std::string& text, float fieldWidth, float fieldHeight) {
            auto twin = platform::TextField::create(fieldWidth, fieldHeight, text, field->fontName(),
                                                    field->fontSize());
            twin->setAutoSize(field->autoSize());
            return twin;
        };
        for (const std::string& text : *texts) {
            // A new capture for each text, opened before the text is set, so the recorded lines
            // belong to this text only.
            const test::TraceCapture trace;
            field->setText(text);
            // The twin has the same width but practically unlimited height, so it keeps all
            // wrapped lines. If the text wraps to 3 lines and the real field holds 2, the counts
            // differ and the text is reported.
            EXPECT_EQ(field->numLines(), measure(text, width, 1e6f)->numLines())
                << "'" << text << "' loses lines";
            EXPECT_EQ(trace.lines, std::vector<std::string>{});
            std::istringstream words(text);
            // The stream splits at whitespace, so punctuation stays attached to its word and
            // counts towards its width. An empty text has no words to check.
            for (std::string word; words >> word;) {
                // With no limit on width the word stays on one line and its bounds show its full
                // width. A word 130 wide fails in a field of 120; one of exactly 120 passes.
                const auto alone = measure(word, 1e6f, 1e6f);
                EXPECT_LE(alone->textBounds().width, width)
                    << "'" << word << "' of '" << text << "' is broken";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, PreparedScreens, ::testing::ValuesIn(LAYOUT_HEIGHTS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The suffix follows the same pattern as in the preparation tests, so
                             // a filter such as *menus320x480 selects the tests of one layout by
                             // its height.
                             return "menus320x" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace quintavo::content
