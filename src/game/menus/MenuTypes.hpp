#pragma once

#include <string>
#include <vector>

namespace quintavo {

// The ids of the six screens.
class MenuTypes final {
public:
    MenuTypes();  // refuses: constants only

    static constexpr const char* MAIN = "main_menu";
    static constexpr const char* ABOUT = "about_menu";
    static constexpr const char* ACHIEVEMENTS = "achievements_menu";
    static constexpr const char* GAME_OVER = "game_over_menu";
    static constexpr const char* LEVEL1 = "level1";
    static constexpr const char* EXIT_LEVEL = "exit_level";

    static const std::vector<std::string>& getAll();
};

}  // namespace quintavo
