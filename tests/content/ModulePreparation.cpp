/*
 * Builds and caches one exported menu module per layout height so that tests can inspect the
 * finished result. A request looks up a device screen, matches a resolution, exports the matching
 * movie symbol through a queue that is pumped by hand, then parses the produced config and atlas
 * text back into the module. Lookups by dotted path and by clip name then work on that parsed
 * data. Warnings raised during preparation are captured by a scoped log whose lines end up in the
 * module. A separate list gives the texture names of the theme atlas.
 */
#include "content/ModulePreparation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "content/ContentNeeds.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/art/ArtWarnings.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace quintavo::content {

namespace {

constexpr int FRAME_RATE = 30;
constexpr int MAX_TEXTURE_SIZE = 2048;
constexpr int PADDING = 2;

// The static makes the folder load once per process, while the expectation runs on each call, so
// every test that prepares a module reports missing fonts.
void registerFonts() {
    static const int registered = platform::ArtFonts::registerFolder(ASSETS + "/fonts");
    EXPECT_GT(registered, 0) << "no font in " << ASSETS << "/fonts";
}

// Turns the zero-delay queue until nothing is pending, as the loop does between frames.
void runQueue(platform::ZeroDelayQueue& queue) {
    platform::ErrorGuard guard;
    // The turn limit keeps work that reschedules itself forever from hanging the test; the caller
    // then sees that completion never happened.
    for (int turn = 0; queue.pendingCount() > 0 && turn < 100000; ++turn) queue.drain(guard);
}

void prepare(PreparedModule& module, const DeviceScreen& screen) {
    module.screen = screen;
    // Created before the fonts and the movie are loaded so that their warnings are captured too.
    const WarningLog log;
    registerFonts();
    const ResolutionMatcher matcher(screen.width, screen.height);
    module.matchedLayoutHeight = matcher.bestResolutionPt().y;
    module.scaleX = matcher.scaleX();
    module.scaleY = matcher.scaleY();
    module.scaleXY = matcher.scaleXY();

    // The cast drops the fraction, since to_string on a floating-point height would append
    // decimals: a matched height of 480 gives "menus320x480".
    const std::string symbolName = "menus320x" + std::to_string(static_cast<int>(module.matchedLayoutHeight));
    const auto movie = platform::ArtDocument::loadFile(MOVIE);
    auto container = std::dynamic_pointer_cast<platform::ArtContainer>(movie->createSymbol(symbolName));
    if (!container) {
        module.failure = "no container symbol " + symbolName;
        return;
    }
    platform::ZeroDelayQueue queue;
    ExporterGlobal exporter(queue, "0", screen.sortTextures, true, PADDING, MAX_TEXTURE_SIZE);
    bool completed = false;
    // Both callbacks capture locals by reference, so the queue has to be run before this function
    // returns.
    exporter.exportContainer(
        container, module.scaleX, module.scaleY, FRAME_RATE, [&] { completed = true; },
        [&](const std::string& message) { module.failure = message; });
    runQueue(queue);
    // A message from the error callback takes precedence; this text covers only an export that
    // ended without calling either callback.
    if (!completed && !module.failure) module.failure = "the export never completed";
    // The result is taken before the exporter is destroyed.
    module.result = exporter.result();
    exporter.destroy();

    // Read back the way the game reads the stored files.
    module.config = ConfigDocumentReader::read(module.result.configXml);
    module.configXml.load_string(module.result.configXml.c_str());
    for (size_t index = 0; index < module.result.atlases.size(); ++index) {
        AtlasVO written{"atlas" + std::to_string(index) + ".png", module.result.atlases[index].subTextures};
        const std::optional<AtlasVO> atlas = AtlasDocumentReader::read(AtlasDocumentWriter::toText(written));
        // An atlas that does not survive the round trip is skipped, so module.atlases can be
        // shorter than result.atlases.
        if (!atlas) continue;
        for (const SubTextureVO& region : atlas->subTextures) module.regions.emplace(region.name, region);
        module.atlases.push_back(*atlas);
    }
    // Copied last, so warnings from reading the documents back are included.
    module.logLines = log.lines();
}

}  // namespace

// The factory is initialized and given its target before getLogger is called, and the handler that
// was active is kept for the destructor.
WarningLog::WarningLog() {
    LoggerFactory::initialize(LoggerLevels::WARNING);
    LoggerFactory::addTarget(_target);
    _previous = platform::ArtWarnings::redirect([logger = LoggerFactory::getLogger("ArtWarnings")](
                                                    const std::string& line) { logger->warning(line); });
}

// Undoes the constructor in reverse: the earlier handler returns first, so no art warning reaches
// the logger after the factory is destroyed.
WarningLog::~WarningLog() {
    platform::ArtWarnings::redirect(std::move(_previous));
    LoggerFactory::destroy();
}

const std::vector<DeviceScreen>& deviceScreens() {
    // Common screens, one per layout, from a small phone to a large one.
    static const std::vector<DeviceScreen> screens = {
        {427, 768, 1024, true}, {480, 640, 960, false}, {512, 800, 1280, true},
        {534, 480, 800, true},  {547, 600, 1024, true}, {570, 1080, 1920, false},
    };
    return screens;
}

// Only exact heights match: 534 yields the 480 by 800 screen, while 535 throws std::out_of_range.
const DeviceScreen& deviceScreenFor(int layoutHeight) {
    const auto& screens = deviceScreens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const DeviceScreen& screen) {
        return screen.layoutHeight == layoutHeight;
    });
    if (found == screens.end())
        throw std::out_of_range("no device screen for layout " + std::to_string(layoutHeight));
    return *found;
}

const PreparedModule& preparedModule(int layoutHeight) {
    static std::map<int, std::unique_ptr<PreparedModule>> modules;
    // A reference to the map slot, so the assignment below fills the cache. The module lives on
    // the heap until the program exits, which keeps returned references valid.
    std::unique_ptr<PreparedModule>& module = modules[layoutHeight];
    if (!module) {
        module = std::make_unique<PreparedModule>();
        prepare(*module, deviceScreenFor(layoutHeight));
    }
    return *module;
}

// Walks one level of children per path segment and returns null as soon as a segment has no match.
// The pointer refers into config, so it is valid only while config is unchanged.
const ConfigChildVO* PreparedModule::find(const std::string& dottedPath) const {
    if (!config) return nullptr;
    const std::vector<ConfigChildVO>* level = &config->children;
    const ConfigChildVO* node = nullptr;
    size_t start = 0;
    // For "a.b" the first pass takes "a" and sets start to 2; the second finds no dot, so end is
    // 3, takes "b" and sets start to 4, which ends the loop.
    while (start <= dottedPath.size()) {
        const size_t end = std::min(dottedPath.find('.', start), dottedPath.size());
        const std::string name = dottedPath.substr(start, end - start);
        const auto child = std::find_if(level->begin(), level->end(), [&](const ConfigChildVO& candidate) {
            return candidate.name == name;
        });
        if (child == level->end()) return nullptr;
        node = &*child;
        level = &node->children;
        start = end + 1;
    }
    return node;
}

std::vector<std::string> PreparedModule::frameNames(const std::string& clipPath) const {
    std::vector<std::string> names;
    for (const auto& [name, region] : regions) {
        if (platform::TextureAtlas::isFrameOf(name, clipPath)) names.push_back(name);
    }
    return names;
}

// The atlas image id comes first, followed by the region names. The file is read once; if it
// cannot be parsed, the expectation fails in the first calling test and later callers get the
// cached empty list.
const std::vector<std::string>& themeTextureNames() {
    static const std::vector<std::string> names = [] {
        std::ifstream in(ASSETS + "/theme/metal_mobile.xml");
        std::stringstream text;
        text << in.rdbuf();
        const QuietLogging logging;
        const std::optional<AtlasVO> theme = AtlasDocumentReader::read(text.str());
        std::vector<std::string> all;
        EXPECT_TRUE(theme.has_value()) << "the theme atlas document is unreadable";
        if (!theme) return all;
        all.push_back(theme->imageAssetId());
        for (const SubTextureVO& region : theme->subTextures) all.push_back(region.name);
        return all;
    }();
    return names;
}

}  // namespace quintavo::content
