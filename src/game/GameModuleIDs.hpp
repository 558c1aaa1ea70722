#pragma once

#include <string>
#include <vector>

namespace quintavo {

// The ids of the asset modules; "menus" is the only one.
class GameModuleIDs final {
public:
    GameModuleIDs();  // refuses: constants only

    static constexpr const char* MENUS = "menus";
    static const std::vector<std::string>& getAll();
};

}  // namespace quintavo
