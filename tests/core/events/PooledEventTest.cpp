/*
 * Checks the event classes that hand out shared instances through createEventWith and cannot be
 * constructed, copied or moved from outside. A type constant has one instance, and asking for it
 * again returns that same object with its payload rewritten. A reference kept from an earlier call
 * therefore shows the newest values, so receivers have to copy what they want to keep.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/events/GlobalEvent.hpp"
#include "game/levels/events/LevelEvent.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"

namespace quintavo {
namespace {

// Nothing but createEventWith can make an event: the constructor needs the class's private Enforcer.
template <class Event>
constexpr bool onlyPooled = !std::is_constructible_v<Event, std::string> && !std::is_default_constructible_v<Event> &&
                            !std::is_copy_constructible_v<Event> && !std::is_move_constructible_v<Event>;
// These are checked while compiling, so making one of the constructors public breaks the build and
// not merely a test run.
static_assert(onlyPooled<GlobalEvent>);
static_assert(onlyPooled<LevelEvent>);
static_assert(onlyPooled<LoadingScreenEvent>);

TEST(PooledEvent, EveryTypeOfAClassHasItsOwnInstanceNamedAfterTheClass) {
    struct Case {
        std::string prefix;
        std::vector<const char*> types;
        // A plain function pointer that returns the base class, so one loop can serve three
        // unrelated createEventWith functions. The lambdas in the table capture nothing and so
        // convert to it.
        const PooledEvent& (*create)(const char* type);
    };
    const Case cases[] = {
        {"GlobalEvent__",
         {GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE, GlobalEvent::CONTEXT_SLEEP, GlobalEvent::CONTEXT_WAKEUP,
          GlobalEvent::INITIALIZE_GAME, GlobalEvent::CLEANUP_OLD_FILES, GlobalEvent::LOAD_MOVIE_FILES,
          GlobalEvent::UNLOAD_MOVIE_FILES, GlobalEvent::MOVIE_FILES_LOAD_COMPLETE,
          GlobalEvent::MOVIE_FILES_START_RASTERIZATION, GlobalEvent::MOVIE_FILES_RASTERIZATION_OK,
          GlobalEvent::LOAD_MENUS, GlobalEvent::LOAD_LEVELS, GlobalEvent::MENUS_LOAD_COMPLETE,
          GlobalEvent::LEVELS_LOAD_COMPLETE, GlobalEvent::UNLOAD_LEVELS, GlobalEvent::UNLOAD_MENUS,
          GlobalEvent::LEVELS_WAKEUP, GlobalEvent::GARBAGE_COLLECTION},
         [](const char* type) -> const PooledEvent& { return GlobalEvent::createEventWith(type); }},
        {"LevelEvent__",
         {LevelEvent::SHOW, LevelEvent::HIDE_CURRENT, LevelEvent::REGISTER_SOUNDS, LevelEvent::INITIALIZE_IMPORTER},
         [](const char* type) -> const PooledEvent& { return LevelEvent::createEventWith(type); }},
        {"LoadingScreenEvent__",
         {LoadingScreenEvent::SHOW, LoadingScreenEvent::HIDE, LoadingScreenEvent::SHOW_MESSAGE,
          LoadingScreenEvent::SHOW_LOADING_PERCENTAGE},
         [](const char* type) -> const PooledEvent& { return LoadingScreenEvent::createEventWith(type); }},
    };
    for (const auto& c : cases) {
        std::set<const PooledEvent*> instances;
        for (const char* type : c.types) {
            const PooledEvent& event = c.create(type);
            EXPECT_EQ(event.type(), type);
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for the prefix.
            EXPECT_EQ(event.type().rfind(c.prefix, 0), 0u) << type;
            EXPECT_EQ(&c.create(type), &event) << "one instance per type: " << type;
            instances.insert(&event);
        }
        // The set holds distinct addresses. The 18 GlobalEvent constants must give 18 instances;
        // two constants with the same text would share one and leave 17.
        EXPECT_EQ(instances.size(), c.types.size()) << "two constants of " << c.prefix << " share a type";
    }
}

TEST(PooledEvent, EachCallOverwritesThePayloadAndOmittedFieldsTakeTheirDefaults) {
    auto& first = LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "Loading", 42.5);
    EXPECT_EQ(first.message(), "Loading");
    EXPECT_EQ(first.loadingPercentage(), 42.5);
    // Leaves out message and percentage. Both go back to their defaults, so no value of the
    // earlier "Loading", 42.5 event leaks into this one.
    auto& second = LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE);
    EXPECT_EQ(&second, &first);
    // Read through the older reference, which names the same object and so shows the reset
    // payload.
    EXPECT_EQ(first.message(), "");
    EXPECT_EQ(first.loadingPercentage(), 0);

    auto& level = LevelEvent::createEventWith(LevelEvent::SHOW, "level1");
    EXPECT_EQ(level.name(), "level1");
    // The result is not needed: the call resets the name in the instance that level already refers
    // to.
    LevelEvent::createEventWith(LevelEvent::SHOW);
    EXPECT_EQ(level.name(), "");
}

}  // namespace
}  // namespace quintavo
