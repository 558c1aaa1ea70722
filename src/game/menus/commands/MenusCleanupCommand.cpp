/*
 * Tears the menus module down in one pass, through services taken from the injector when the
 * command is built.
 */
#include "game/menus/commands/MenusCleanupCommand.hpp"

#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/model/theme/IGameUiTheme.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/base/model/importer/IImporterMenus.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

MenusCleanupCommand::MenusCleanupCommand(platform::Injector& injector)
    : _importer(injector.get<IImporterMenus>()),
      _soundManager(injector.get<ISoundManagerMenus>()),
      _theme(injector.get<IGameUiTheme>()),
      _filesLoader(injector.get<IFilesLoader>()),
      _bus(injector.get<IAppEventDispatcher>()) {}

void MenusCleanupCommand::execute() {
    _importer->cleanup();
    _soundManager->cleanup();
    _theme->cleanup();
    // The unload follows the three cleanups, so they run before the loader is told to drop the
    // module.
    _filesLoader->unloadModule(GameModuleIDs::MENUS);
    // Requested last, once the steps above have given up what they held.
    _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::GARBAGE_COLLECTION));
}

}  // namespace quintavo
