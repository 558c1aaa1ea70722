/*
 * Supplies the module id list, built on the first getAll call and shared by reference afterwards.
 */
#include "game/GameModuleIDs.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

GameModuleIDs::GameModuleIDs() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

const std::vector<std::string>& GameModuleIDs::getAll() {
    static const std::vector<std::string> all{MENUS};
    return all;
}

}  // namespace quintavo
