// The generated-files store: writing a module with one full-size atlas, and the version check at
// start-up, which reads back and digests every stored file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/model/appdata/IAppData.hpp"
#include "core/service/filessaver/FilesSaver.hpp"
#include "core/service/versionchecker/VersionChecker.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace {

using namespace quintavo;
namespace fs = std::filesystem;

// Only the version key is read by the check.
class KeyOnlyAppData final : public IAppData {
  public:
    void initializeForMenus(const pugi::xml_node&) override {}
    std::optional<std::string> getTutorialData() override { return std::nullopt; }
    void saveTutorialData(const std::string&) override {}
    void achievements_onRoundStarted() override {}
    const std::vector<std::string>& achievements_onMissileEvent(int32_t, uint32_t,
                                                                std::span<const int32_t>) override {
        // The interface returns a reference, so the empty list has to be a member; a local vector
        // would be gone before the caller reads it.
        return _none;
    }
    void achievements_onSocialButtonClicked(const std::string&) override {}
    const IAchievementsData::AchievementList& achievements() const override { return _achievements; }
    double volume() override { return 1; }
    void setVolume(double) override {}
    std::string version() override { return _version; }
    void setVersion(const std::string& value) override { _version = value; }
    double playerScore() override { return 0; }
    void setPlayerScore(double) override {}
    double currentPlayerScore() const override { return 0; }
    void setCurrentPlayerScore(double) override {}

  private:
    std::string _version;
    std::vector<std::string> _none;
    IAchievementsData::AchievementList _achievements;
};

// App storage in a fresh temporary folder, removed at the end.
struct Storage {
    Storage() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string that ends in them; after the call it holds the path of the folder just made.
        std::string pattern = (fs::temp_directory_path() / "quintavo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        storage = std::make_shared<platform::AppStorage>(root, tasks);
        LoggerFactory::initialize(LoggerLevels::WARNING);
    }
    ~Storage() {
        LoggerFactory::destroy();
        // Gives up this owner's reference before the folder is deleted. In the benchmarks the
        // saver and the checker are declared after Storage, so they are already destroyed here.
        storage.reset();
        fs::remove_all(root);
    }
    fs::path root;
    platform::ZeroDelayQueue tasks;
    std::shared_ptr<platform::AppStorage> storage;
};

// A module with one atlas of side x side pixels, filled with a pattern that compresses like art
// (runs of colour with edges) rather than like noise or a flat fill.
ExportedModule module(int side) {
    ExportedModule exported;
    exported.configXml = R"(<config version="1.0.0a" name="0"><children/><fonts/></config>)";
    platform::Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Bands 16 pixels wide and 24 high give steps 0 to 6, so shade runs from 0 to 216 and
            // both it and 255 - shade fit in one byte. At x = 40, y = 50 the step is (2 + 2) % 7 =
            // 4, the shade 144 and its complement 111.
            const uint32_t shade = static_cast<uint32_t>((x / 16 + y / 24) % 7) * 36;
            // Bit 6 of x ^ y makes a checkerboard of 64-pixel squares: (64, 0) gives an all-zero
            // pixel, (64, 64) a coloured one. The lowest byte follows x, so neighbouring pixels in
            // a row still differ.
            bitmap.setPixel(x, y,
                            ((x ^ y) & 64) ? 0 : 0xff000000u | shade << 16 | (255 - shade) << 8 | (x & 255));
        }
    }
    exported.atlases.push_back(ExportedAtlas{std::move(bitmap), {{"region", 0, 0, side, side}}});
    return exported;
}

void BM_SaveModuleWithOneAtlas(benchmark::State& state) {
    Storage storage;
    const auto exported = module(static_cast<int>(state.range(0)));
    FilesSaver saver(storage.storage);
    for (auto _ : state) {
        state.PauseTiming();
        ExportedModule handedOver = exported;  // the preparation hands each module over once
        state.ResumeTiming();
        saver.saveFromRasterizer(std::move(handedOver), "menus");
    }
    state.SetLabel(std::to_string(fs::file_size(storage.root / "atlas0_menus.png")) + " bytes of PNG");
}
BENCHMARK(BM_SaveModuleWithOneAtlas)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_VersionCheckOfAModuleWithOneAtlas(benchmark::State& state) {
    Storage storage;
    FilesSaver saver(storage.storage);
    // The store is filled and its assets XML saved before timing starts, so the loop measures the
    // check alone.
    saver.saveFromRasterizer(module(static_cast<int>(state.range(0))), "menus");
    saver.saveAssetsXml();
    auto appData = std::make_shared<KeyOnlyAppData>();
    // The stored key has to equal the current one, or the check would be comparing different
    // versions.
    appData->setVersion(VersionChecker::currentVersionKey());
    VersionChecker checker(appData, storage.storage);
    for (auto _ : state) {
        // Reports the run as an error, so that a check which gives up early is not taken for a
        // fast one.
        if (!checker.check()) state.SkipWithError("the check failed");
    }
}
BENCHMARK(BM_VersionCheckOfAModuleWithOneAtlas)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
