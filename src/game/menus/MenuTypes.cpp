/*
 * Refuses construction by throwing, and serves the screen ids from one shared vector built on the
 * first call.
 */
#include "game/menus/MenuTypes.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

MenuTypes::MenuTypes() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

const std::vector<std::string>& MenuTypes::getAll() {
    static const std::vector<std::string> all{MAIN, ABOUT, ACHIEVEMENTS, GAME_OVER, LEVEL1, EXIT_LEVEL};
    return all;
}

}  // namespace quintavo
