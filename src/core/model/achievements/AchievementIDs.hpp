/*
 * Names the achievement ids as text constants and gathers them in ALL, which isKnown searches.
 * AchievementsData refuses a layout element whose id is not in the table, and uses the constants
 * to choose the achievement that each scoring rule moves.
 */
#pragma once

#include <array>
#include <string_view>

namespace quintavo {

// The ids of the game's achievements.
class AchievementIDs final {
public:
    AchievementIDs();  // refuses: constants only

    // Saved records carry these texts, so changing one, even its spelling, cuts existing saves off
    // from their achievement.
    static constexpr const char* MARBLE_CHAMPION = "marble_champion";
    static constexpr const char* RICHOCHET_MASTER = "richochet_master";
    static constexpr const char* POWER_MANIAC = "power_maniac";
    static constexpr const char* BOMBER_MAN = "bomber_man";
    static constexpr const char* RADIUS_EXPERT = "radius_expert";
    static constexpr const char* RAINBOW_FRIEND = "rainbow_friend";
    static constexpr const char* BLUE_BUSTER = "blue_buster";
    static constexpr const char* RED_RULER = "red_ruler";
    static constexpr const char* YELLOW_YUPPIE = "yellow_yuppie";
    static constexpr const char* GREEN_GOURMAND = "green_gourmand";
    static constexpr const char* PURPLE_POPPER = "purple_popper";
    static constexpr const char* PINK_PONGER = "pink_ponger";
    static constexpr const char* ROCK_RUMBLER = "rock_rumbler";
    static constexpr const char* FACEBOOK_FRIEND = "facebook_friend";
    static constexpr const char* TWITTER_FOLLOWER = "twitter_follower";

    // The size must equal the number of entries: a spare slot would hold a null pointer, which
    // isKnown cannot compare.
    static constexpr std::array<const char*, 15> ALL = {
        MARBLE_CHAMPION, RICHOCHET_MASTER, POWER_MANIAC,   BOMBER_MAN,    RADIUS_EXPERT,
        RAINBOW_FRIEND,  BLUE_BUSTER,      RED_RULER,      YELLOW_YUPPIE, GREEN_GOURMAND,
        PURPLE_POPPER,   PINK_PONGER,      ROCK_RUMBLER,   FACEBOOK_FRIEND, TWITTER_FOLLOWER,
    };

    static bool isKnown(std::string_view id);
};

}  // namespace quintavo
