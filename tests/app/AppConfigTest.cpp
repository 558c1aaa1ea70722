/*
 * Compares what AppConfig does to a context with the tables it publishes. The fixture notes how
 * many mappings the context has before initialization, so that the tests can look at the ones
 * added by it. The fixture tests cover logging, the pointers published in AppConsts, the objects
 * made at once and the match between tables and mappings. The last test reads the tables alone,
 * without a context, and pins their sizes, lifetimes and flags.
 */
#include "AppConfig.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "AppConsts.hpp"
#include "core/events/AppCommandMap.hpp"
#include "core/events/GlobalEvent.hpp"
#include "loggers/LoggerFactory.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo {
namespace {

using platform::Injector;
using platform::Lifetime;

class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        context->configure(std::make_shared<AppConfig>());
        // Taken after configure but before initialize, because the mappings that AppConfig adds
        // appear during initialize.
        before = context->injector().mappings().size();
        context->initialize();
    }
    void TearDown() override {
        // Static pointers, cleared so that the next test starts without this context.
        AppConsts::context.reset();
        AppConsts::mediatorMap.reset();
        AppConsts::appEventDispatcher.reset();
    }
    // The mappings made by the configuration, in order, without the context's own.
    std::vector<Injector::MappingInfo> configured() {
        // The result is a copy, so mappings made later do not show up in it.
        const auto all = context->injector().mappings();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    test::TraceCapture trace;
    std::shared_ptr<platform::Context> context = platform::Context::create();
    size_t before = 0;
};

TEST_F(AppConfigTest, LogsThroughTheContainerAtItsInfoLevel) {
    EXPECT_EQ(context->logger().level(), 16);
    // The whole list is compared, so a second traced line fails as well as a missing one.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"[Context] [INFO] AppConfig - configure()"});
}

TEST_F(AppConfigTest, PublishesTheContextItsMediatorMapAndTheBusForCodeOutsideInjection) {
    EXPECT_EQ(AppConsts::context.lock(), context);
    EXPECT_EQ(AppConsts::mediatorMap.lock(), context->mediatorMap());
    EXPECT_EQ(AppConsts::appEventDispatcher.lock(), context->injector().get<IAppEventDispatcher>());
}

TEST_F(AppConfigTest, MakesOnlyTheBusAndTheCommandMapWhichHearsThatBus) {
    // Read before the test resolves anything itself, so the made flags show the state that
    // initialization left behind.
    for (const auto& mapping : configured()) {
        const bool atOnce = mapping.type == typeid(IAppEventDispatcher) || mapping.type == typeid(IAppCommandMap);
        EXPECT_EQ(mapping.made, atOnce) << mapping.type.name();
    }
    // Counts its runs in a variable of the test, because the command object itself is made by the
    // factory at dispatch and is out of the test's reach.
    struct Probe : platform::ICommand {
        explicit Probe(int& runs) : runs(runs) {}
        void execute() override { ++runs; }
        int& runs;
    };
    int runs = 0;
    context->injector().get<IAppCommandMap>()->mapTo(
        GlobalEvent::LEVELS_WAKEUP,
        [&runs](Injector&, const PooledEvent&) { return std::make_shared<Probe>(runs); });
    // The event goes out on the bus published in AppConsts; a command map listening to another bus
    // would leave runs at 0.
    AppConsts::appEventDispatcher.lock()->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::LEVELS_WAKEUP));
    EXPECT_EQ(runs, 1);
}

// Every row with an implementation is mapped, in table order and with its lifetime, and nothing else
// is: a row added without its mapping, or a mapping made outside the table, fails here.
TEST_F(AppConfigTest, WhatIsMappedIsExactlyTheBuiltRowsOfTheTables) {
    std::vector<std::type_index> expected;
    for (const auto& row : AppConfig::injectorRows()) {
        // A row has both a map function and an interface type, or neither.
        EXPECT_EQ(row.map != nullptr, row.interfaceType != nullptr) << row.interfaceName;
        if (!row.map) continue;
        // The table's written name must agree with the real type, since the messages and the set
        // checks below rely on the name.
        EXPECT_EQ(LoggerFactory::shortClassName(*row.interfaceType), row.interfaceName);
        expected.emplace_back(*row.interfaceType);
    }
    const auto mappings = configured();
    // An ASSERT, because the loop below indexes mappings by the positions of expected.
    ASSERT_EQ(mappings.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(mappings[i].type, expected[i]) << i;
    for (const auto& row : AppConfig::injectorRows()) {
        if (!row.map) continue;
        const auto found = std::find_if(mappings.begin(), mappings.end(),
                                        [&](const auto& m) { return m.type == *row.interfaceType; });
        EXPECT_EQ(found->lifetime, row.lifetime) << row.interfaceName;
    }

    // Views are compared as ordered lists too, so swapping two mapped rows without swapping their
    // mappings fails.
    std::vector<std::type_index> mediated, processed;
    for (const auto& row : AppConfig::mediatorRows()) {
        if (row.map) mediated.emplace_back(*row.viewType);
    }
    for (const auto& row : AppConfig::processorRows()) {
        if (row.map) processed.emplace_back(*row.viewType);
    }
    EXPECT_EQ(context->mediatorMap()->mappedTypes(), mediated);
    EXPECT_EQ(context->viewProcessorMap()->mappedTypes(), processed);

    std::vector<std::string> commanded;
    for (const auto& row : AppConfig::commandRows()) {
        if (row.map) commanded.emplace_back(row.eventType);
    }
    // The cast is needed to ask the concrete command map for its mapped types.
    const auto commandMap = std::dynamic_pointer_cast<AppCommandMap>(context->injector().get<IAppCommandMap>());
    EXPECT_EQ(commandMap->mappedTypes(), commanded);
}

TEST(AppConfigTables, KeepTheAppsLifetimesAndOrder) {
    const auto& rows = AppConfig::injectorRows();
    // Counts every row, including those without a map function, and must hold before front and
    // back are read.
    ASSERT_EQ(rows.size(), 39u);
    EXPECT_STREQ(rows.front().interfaceName, "IAppEventDispatcher");
    EXPECT_STREQ(rows.back().interfaceName, "IAppCommandMap");
    // Sets make these checks independent of row order; only the first and last rows are pinned by
    // position.
    std::set<std::string> perInjection, destroyed, atOnce;
    for (const auto& row : rows) {
        if (row.lifetime == Lifetime::PerInjection) perInjection.insert(row.interfaceName);
        if (row.destroyedOnUnmap) destroyed.insert(row.interfaceName);
        if (row.madeAtOnce) atOnce.insert(row.interfaceName);
    }
    EXPECT_EQ(perInjection,
              (std::set<std::string>{"ICloudsMover", "IAnimationHandler", "IAnimationLevelClear",
                                     "ICompoundCenter"}));
    EXPECT_EQ(destroyed,
              (std::set<std::string>{"IVersionChecker", "IFilesCleanup", "IMovieLoader", "IRasterizer",
                                     "IFilesSaver"}));
    EXPECT_EQ(atOnce, (std::set<std::string>{"IAppEventDispatcher", "IAppCommandMap"}));

    const auto& commands = AppConfig::commandRows();
    ASSERT_EQ(commands.size(), 15u);
    std::set<std::string> types, once;
    for (const auto& row : commands) {
        types.insert(row.eventType);
        if (row.once) once.insert(row.eventType);
    }
    // The set drops duplicates: if two of the 15 rows shared an event type, it would hold 14 and
    // the check would fail.
    EXPECT_EQ(types.size(), commands.size()) << "one command per event type";
    // This is the only event whose command is marked once.
    EXPECT_EQ(once, std::set<std::string>{GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE});
}

}  // namespace
}  // namespace quintavo
