/*
 * Builds the theme from the menus module's asset manager, which is looked up on execution and not
 * in the constructor, so it is the one the loader returns then.
 */
#include "game/menus/commands/MenusRegisterUiThemeCommand.hpp"

#include "core/model/theme/IGameUiTheme.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

MenusRegisterUiThemeCommand::MenusRegisterUiThemeCommand(platform::Injector& injector)
    : _filesLoader(injector.get<IFilesLoader>()), _theme(injector.get<IGameUiTheme>()) {}

void MenusRegisterUiThemeCommand::execute() { _theme->initWith(_filesLoader->getAssetManager(GameModuleIDs::MENUS)); }

}  // namespace quintavo
