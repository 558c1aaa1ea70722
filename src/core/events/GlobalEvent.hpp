/*
 * Defines a bus event without payload, whose type string alone carries the meaning. A sender gets
 * the instance for one of the constants from createEventWith and dispatches it, and listeners and
 * command mappings match on the same string. Equal strings give the same object, and as its
 * content is fixed at construction, a nested dispatch of the same type cannot alter it.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/events/PooledEvent.hpp"

namespace quintavo {

// The app-wide events of the start-up, the boot chain, the modules and the lifecycle; no payload.
class GlobalEvent final : public PooledEvent {
    // A token that the constructor asks for. The constructor has to be public for
    // std::make_unique, so access is limited by who can make the token.
    class Enforcer {
        friend class GlobalEvent;
        // Private too, so that bare braces passed from outside, which never name Enforcer, are
        // refused as well.
        Enforcer() = default;
    };

public:
    // What construction without createEventWith would be refused with; the private Enforcer makes
    // the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use GlobalEvent.createEventWith for instanciating!!!!";

    // These texts are keys of both the listener tables and the pool, so two constants with equal
    // text would share listeners and instance.
    static constexpr const char* CONTEXT_INITIALIZATION_COMPLETE = "GlobalEvent__context_initialization_complete";
    static constexpr const char* CONTEXT_SLEEP = "GlobalEvent__context_sleep";
    static constexpr const char* CONTEXT_WAKEUP = "GlobalEvent__context_wakeup";
    static constexpr const char* INITIALIZE_GAME = "GlobalEvent__initialize_game";
    static constexpr const char* CLEANUP_OLD_FILES = "GlobalEvent__cleanup_old_files";
    static constexpr const char* LOAD_MOVIE_FILES = "GlobalEvent__load_movie_files";
    static constexpr const char* UNLOAD_MOVIE_FILES = "GlobalEvent__unload_movie_files";
    static constexpr const char* MOVIE_FILES_LOAD_COMPLETE = "GlobalEvent__movie_files_load_complete";
    static constexpr const char* MOVIE_FILES_START_RASTERIZATION = "GlobalEvent__movie_files_start_rasterization";
    static constexpr const char* MOVIE_FILES_RASTERIZATION_OK = "GlobalEvent__movie_files_rasterization_ok";
    static constexpr const char* LOAD_MENUS = "GlobalEvent__load_menus";
    static constexpr const char* LOAD_LEVELS = "GlobalEvent__load_levels";
    static constexpr const char* MENUS_LOAD_COMPLETE = "GlobalEvent__menus_load_complete";
    static constexpr const char* LEVELS_LOAD_COMPLETE = "GlobalEvent__levels_load_complete";
    static constexpr const char* UNLOAD_LEVELS = "GlobalEvent__unload_levels";
    static constexpr const char* UNLOAD_MENUS = "GlobalEvent__unload_menus";
    static constexpr const char* LEVELS_WAKEUP = "GlobalEvent__levels_wakeup";
    static constexpr const char* GARBAGE_COLLECTION = "GlobalEvent__garbage_collection";

    // The pooled event of the type.
    static GlobalEvent& createEventWith(std::string_view type);

    GlobalEvent(Enforcer, std::string type) : PooledEvent(std::move(type)) {}
};

}  // namespace quintavo
