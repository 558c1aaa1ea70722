// Cost of the achievement rules per shot report, and of the saved text after a change.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "BuildConfig.hpp"
#include "core/model/achievements/AchievementsData.hpp"
#include "loggers/LoggerFactory.hpp"

namespace {

using namespace quintavo;

// Ties the logger factory to a scope: it is initialized with output off on construction and
// destroyed when the object goes.
struct Logging {
    Logging() { LoggerFactory::initialize(LoggerLevels::NO_OUTPUT); }
    ~Logging() { LoggerFactory::destroy(); }
};

// Members are destroyed in reverse order, so the rules and the document go while the logger
// factory still stands. Each benchmark makes its own Rules and so starts from a freshly
// initialized set.
struct Rules {
    Rules() {
        layout.load_file((std::string(buildconfig::SOURCE_ASSETS_DIR) + "/../tests/fixtures/achievements/menusLogic.xml").c_str());
        rules.initialize(layout.child("menusLogic").child("achievements"), std::nullopt);
    }
    Logging logging;  // first: the rules take their loggers when made
    pugi::xml_document layout;
    AchievementsData rules{nullptr, nullptr};
};

void BM_ShotReport(benchmark::State& state) {
    Rules r;
    const std::vector<int32_t> cleared = {10, 10, 10, 11, 7, 13, 9};
    for (auto _ : state) {
        // A round start precedes each report, so a timed pass holds both calls and no round
        // gathers more than one shot.
        r.rules.onRoundStarted();
        benchmark::DoNotOptimize(r.rules.onMissileEvent(3, 10, cleared));
    }
}
BENCHMARK(BM_ShotReport);

void BM_SavedTextAfterAChange(benchmark::State& state) {
    Rules r;
    const std::vector<int32_t> cleared = {10, 10};
    for (auto _ : state) {
        // The change is made inside the loop, so the time is that of one report plus the text
        // built after it.
        r.rules.onMissileEvent(0, 10, cleared);
        benchmark::DoNotOptimize(r.rules.dataToSave());
    }
}
BENCHMARK(BM_SavedTextAfterAChange);

}  // namespace
