/*
 * Writes the volume back unchanged: a stored 0.5 is read as 0.5 and set as 0.5, for the setter's
 * effect alone.
 */
#include "game/menus/commands/MenusInitializeDataCommand.hpp"

#include "core/model/appdata/IAppData.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

MenusInitializeDataCommand::MenusInitializeDataCommand(platform::Injector& injector)
    : _appData(injector.get<IAppData>()) {}

void MenusInitializeDataCommand::execute() { _appData->setVolume(_appData->volume()); }

}  // namespace quintavo
