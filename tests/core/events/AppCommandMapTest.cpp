/*
 * Tests how the command map turns events on the bus into short-lived commands. A dispatch makes
 * the map build a command through the injector, run it and drop it before the dispatch returns.
 * The test commands write to a Journal shared through the injector, and the order of its lines
 * shows nesting, replacement and lifetime. Other cases cover one-time mappings, errors that reach
 * the poster and a map destroyed before its bus.
 */
#include "core/events/AppCommandMap.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"

namespace quintavo {
namespace {

using platform::Injector;

// What the commands of a test did, in order; mapped in the injector so commands take it there.
struct Journal {
    std::vector<std::string> lines;
    // Number of NoteCommand objects that exist at the moment: raised by the constructor, lowered
    // by the destructor.
    int alive = 0;
};

// Notes the message of its event, and that it lives only for its run.
class NoteCommand : public platform::ICommand {
public:
    // The message is copied out while the command is being built, because events are pooled and a
    // later event of the same type overwrites the payload. The cast to a reference throws
    // std::bad_cast for an event of another class, so this command suits types posted as
    // LoadingScreenEvent.
    NoteCommand(Injector& injector, const PooledEvent& event)
        : _journal(injector.get<Journal>()),
          _message(dynamic_cast<const LoadingScreenEvent&>(event).message()) {
        ++_journal->alive;
    }
    ~NoteCommand() override { --_journal->alive; }
    // Writes lines such as "first alive 1". A count of 2 would mean that an earlier command had
    // outlived its run.
    void execute() override { _journal->lines.push_back(_message + " alive " + std::to_string(_journal->alive)); }

private:
    std::shared_ptr<Journal> _journal;
    std::string _message;
};

// The first link of a chain of commands, each posting the next event from inside its execute.
template <const char* const* Type, const char* const* Next>
class ChainCommand : public platform::ICommand {
public:
    explicit ChainCommand(Injector& injector)
        : _journal(injector.get<Journal>()), _bus(injector.get<IAppEventDispatcher>()) {}
    void execute() override {
        _journal->lines.push_back(std::string(*Type) + " start");
        // A null next type ends the chain. Otherwise the dispatch runs the next command to its end
        // before the "end" line below is written.
        if (*Next) _bus->dispatchEvent(GlobalEvent::createEventWith(*Next));
        _journal->lines.push_back(std::string(*Type) + " end");
    }

private:
    std::shared_ptr<Journal> _journal;
    std::shared_ptr<IAppEventDispatcher> _bus;
};

class AppCommandMapTest : public ::testing::Test {
protected:
    // Bus, map and journal are singletons, so the objects fetched here are the very ones the
    // commands receive. The map needs a factory because its constructor takes the bus and the
    // injector itself. It must be fetched before anything is posted, since it starts to exist with
    // that first get.
    AppCommandMapTest() {
        injector.mapSingleton<Journal, Journal>();
        injector.mapSingleton<IAppEventDispatcher, AppEventDispatcher>();
        injector.mapSingleton<IAppCommandMap>(
            [](Injector& i) { return std::make_shared<AppCommandMap>(i.get<IAppEventDispatcher>(), i); });
        bus = injector.get<IAppEventDispatcher>();
        commands = injector.get<IAppCommandMap>();
        journal = injector.get<Journal>();
    }
    // Posts a LoadingScreenEvent whatever the type, because NoteCommand reads its message from
    // that class.
    void post(const char* type, const std::string& message = "") {
        bus->dispatchEvent(LoadingScreenEvent::createEventWith(type, message));
    }

    Injector injector;
    std::shared_ptr<IAppEventDispatcher> bus;
    std::shared_ptr<IAppCommandMap> commands;
    std::shared_ptr<Journal> journal;
};

TEST_F(AppCommandMapTest, EachDispatchRunsANewCommandWithItsEventInsideTheDispatch) {
    commands->mapTo<NoteCommand>(LoadingScreenEvent::SHOW_MESSAGE);
    post(LoadingScreenEvent::SHOW_MESSAGE, "first");
    post(LoadingScreenEvent::SHOW_MESSAGE, "second");
    post(LoadingScreenEvent::HIDE, "unmapped");
    // The lines are already there when post returns, so the commands ran inside the dispatch. The
    // second line also says "alive 1", which means the first command was gone by then, and the
    // unmapped HIDE added nothing.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"first alive 1", "second alive 1"}));
    EXPECT_EQ(journal->alive, 0) << "each command is dropped after its run";
}

TEST_F(AppCommandMapTest, AOnceMappingRunsOnlyOnceEvenWhenItsCommandPostsItsOwnType) {
    struct Reposting : platform::ICommand {
        explicit Reposting(Injector& i) : journal(i.get<Journal>()), bus(i.get<IAppEventDispatcher>()) {}
        void execute() override {
            journal->lines.push_back("run");
            // Posts its own type while it is still running. The mapping has to be gone before
            // execute starts, or this dispatch would start the command again without end.
            bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE));
        }
        std::shared_ptr<Journal> journal;
        std::shared_ptr<IAppEventDispatcher> bus;
    };
    commands->mapTo<Reposting>(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE, true);
    bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE));
    // A second post from outside must find nothing either, so "run" stays the single line.
    bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE));
    EXPECT_EQ(journal->lines, std::vector<std::string>{"run"});
    // mappedTypes is asked of the concrete AppCommandMap, hence the cast from the interface.
    EXPECT_TRUE(std::dynamic_pointer_cast<AppCommandMap>(commands)->mappedTypes().empty());
}

// ChainCommand takes the addresses of these constants as template arguments, because a string
// literal cannot be one itself. They therefore have to be objects with static storage, not locals
// of the test.
const char* const FIRST = GlobalEvent::INITIALIZE_GAME;
const char* const SECOND = GlobalEvent::LOAD_MENUS;
const char* const THIRD = GlobalEvent::GARBAGE_COLLECTION;
// Holds null but has an address of its own, so ChainCommand can read through its Next parameter
// and find the end of the chain.
const char* const NONE = nullptr;

TEST_F(AppCommandMapTest, CommandsPostedByCommandsFinishBeforeTheOutermostDispatchReturns) {
    commands->mapTo<ChainCommand<&FIRST, &SECOND>>(FIRST);
    commands->mapTo<ChainCommand<&SECOND, &THIRD>>(SECOND);
    commands->mapTo<ChainCommand<&THIRD, &NONE>>(THIRD);
    bus->dispatchEvent(GlobalEvent::createEventWith(FIRST));
    const std::string a = FIRST, b = SECOND, c = THIRD;
    // The starts come in posting order and the ends in reverse, as with nested function calls: the
    // first command cannot write its end until the second and third have written theirs.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{a + " start", b + " start", c + " start", c + " end",
                                                        b + " end", a + " end"}));
}

// A preparation service, dropped by a command once it is no longer needed.
struct Preparation {
    void destroy() { destroyed = true; }
    bool destroyed = false;
};

TEST_F(AppCommandMapTest, ACommandSeesTheMappingsAsTheyAreWhenItIsMade) {
    struct DropPreparation : platform::ICommand {
        // The instance is taken at construction, while it is still mapped, and the shared pointer
        // keeps it readable after the unmap in execute.
        explicit DropPreparation(Injector& i) : injector(i), preparation(i.get<Preparation>()) {}
        void execute() override {
            injector.unmap<Preparation>();
            // The destroy has run, and the instance lives on until this command is done with it.
            injector.get<Journal>()->lines.push_back(preparation->destroyed ? "dropped" : "still mapped");
        }
        Injector& injector;
        std::shared_ptr<Preparation> preparation;
    };
    struct CheckPreparation : platform::ICommand {
        explicit CheckPreparation(Injector& i) : injector(i) {}
        void execute() override {
            // Asks whether the mapping exists and does not request the instance, so the check
            // itself creates nothing.
            injector.get<Journal>()->lines.push_back(injector.hasMapping<Preparation>() ? "found" : "gone");
        }
        Injector& injector;
    };
    // Mapped with OnUnmap::Destroy, which is what makes unmap call destroy() and set the flag that
    // the dropping command reads.
    injector.mapSingleton<Preparation, Preparation>(Injector::OnUnmap::Destroy);
    commands->mapTo<CheckPreparation>(THIRD);
    bus->dispatchEvent(GlobalEvent::createEventWith(THIRD));
    commands->mapTo<DropPreparation>(FIRST);
    bus->dispatchEvent(GlobalEvent::createEventWith(FIRST));
    // The same command type gives "found" before the drop and "gone" after it, because a new
    // command is built for each dispatch and nothing is remembered from the first.
    bus->dispatchEvent(GlobalEvent::createEventWith(THIRD));
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"found", "dropped", "gone"}));
}

TEST_F(AppCommandMapTest, MappingATypeAgainReplacesItsCommand) {
    struct Old : platform::ICommand {
        explicit Old(Injector& i) : journal(i.get<Journal>()) {}
        void execute() override { journal->lines.push_back("old"); }
        std::shared_ptr<Journal> journal;
    };
    commands->mapTo<Old>(LoadingScreenEvent::SHOW_MESSAGE);
    // The later mapping takes the place of the earlier one. Were both kept, the journal would also
    // hold "old".
    commands->mapTo<NoteCommand>(LoadingScreenEvent::SHOW_MESSAGE);
    post(LoadingScreenEvent::SHOW_MESSAGE, "new");
    EXPECT_EQ(journal->lines, std::vector<std::string>{"new alive 1"});
}

TEST_F(AppCommandMapTest, ACommandErrorReachesThePoster) {
    struct Failing : platform::ICommand {
        void execute() override { throw std::runtime_error("command failed"); }
    };
    commands->mapTo<Failing>(FIRST);
    // The exception passes through both the map and the bus and comes out of dispatchEvent
    // unchanged in type.
    EXPECT_THROW(bus->dispatchEvent(GlobalEvent::createEventWith(FIRST)), std::runtime_error);
}

TEST(AppCommandMap, AMapThatIsGoneNoLongerHearsTheBus) {
    Injector injector;
    auto bus = std::make_shared<AppEventDispatcher>();
    int runs = 0;
    {
        // The inner scope ends the map's life while the bus lives on, which is the order under
        // test.
        AppCommandMap commands(bus, injector);
        // This form of mapTo takes a factory in place of a command class. The count rises if the
        // factory is asked at all, so a map that was still listening would be noticed without any
        // command being made.
        commands.mapTo(FIRST, [&runs](Injector&, const PooledEvent&) -> std::shared_ptr<platform::ICommand> {
            ++runs;
            return nullptr;
        });
    }
    bus->dispatchEvent(GlobalEvent::createEventWith(FIRST));
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace quintavo
