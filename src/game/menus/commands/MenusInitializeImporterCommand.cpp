/*
 * Looks the menus module's assets up at execution time and hands them to the importer together
 * with their configuration document.
 */
#include "game/menus/commands/MenusInitializeImporterCommand.hpp"

#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/base/model/importer/IImporterMenus.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

MenusInitializeImporterCommand::MenusInitializeImporterCommand(platform::Injector& injector)
    : _filesLoader(injector.get<IFilesLoader>()), _importer(injector.get<IImporterMenus>()) {}

void MenusInitializeImporterCommand::execute() {
    const auto assets = _filesLoader->getAssetManager(GameModuleIDs::MENUS);
    // Without an asset manager the importer gets null for both arguments, and getXml is not
    // called.
    _importer->initWith(assets ? assets->getXml("configXml") : nullptr, assets);
}

}  // namespace quintavo
