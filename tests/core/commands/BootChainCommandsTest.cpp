/*
 * Runs InitializeGameCommand by hand against a real event bus and injector, with a fake version
 * checker whose answer the test picks. The bus's dispatch observer copies the type of each posted
 * event into a log. The command's decision is then read from three places: the log, the injector's
 * mapping and the fake's destroyed flag. The fixture wires no command map, so the posted events
 * start no further commands here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands/InitializeGameCommand.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/service/versionchecker/IVersionChecker.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {
namespace {

struct FakeVersionChecker final : IVersionChecker {
    explicit FakeVersionChecker(bool passes) : passes(passes) {}
    bool check() override { return passes; }
    void destroy() override { destroyed = true; }
    bool passes;
    bool destroyed = false;
};

// The bus and the types posted on it.
class BootChainCommands : public ::testing::Test {
protected:
    BootChainCommands() {
        injector.mapValue<IAppEventDispatcher>(bus);
        // The observer hears events that have no listener, which lets the log fill although the
        // fixture registers none.
        bus->setDispatchObserver([this](const PooledEvent& event) { log.push_back(event.type()); });
    }
    template <class Command>
    void run() {
        // The event just fills the constructor argument. Execute is called directly, so
        // LEVELS_WAKEUP never passes through the bus and must not show up in the log.
        injector.instantiate<Command>(GlobalEvent::createEventWith(GlobalEvent::LEVELS_WAKEUP))->execute();
    }

    platform::Injector injector;
    std::shared_ptr<AppEventDispatcher> bus = std::make_shared<AppEventDispatcher>();
    std::vector<std::string> log;
};

// A passed check drops the version checker (its destroy runs) before the menus load; a failed one
// keeps it and prepares the art.
TEST_F(BootChainCommands, TheGameIsInitialisedFromStoredArtOrPreparesIt) {
    struct Case {
        bool passes;
        std::vector<std::string> posted;
    };
    const std::vector<Case> cases{
        {true, {GlobalEvent::GARBAGE_COLLECTION, GlobalEvent::LOAD_MENUS}},
        {false, {GlobalEvent::CLEANUP_OLD_FILES, GlobalEvent::LOAD_MOVIE_FILES}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        log.clear();
        const auto checker = std::make_shared<FakeVersionChecker>(c.passes);
        // The factory hands out the same object the test holds, so its flag can still be read
        // after the injector has let go of it. The passing case runs first and leaves no mapping
        // behind for the failing one.
        injector.mapSingleton<IVersionChecker>([checker](platform::Injector&) { return checker; },
                                               platform::Injector::OnUnmap::Destroy);
        run<InitializeGameCommand>();
        EXPECT_EQ(log, c.posted);
        EXPECT_EQ(injector.hasMapping<IVersionChecker>(), !c.passes);
        EXPECT_EQ(checker->destroyed, c.passes);
    }
}

}  // namespace
}  // namespace quintavo
