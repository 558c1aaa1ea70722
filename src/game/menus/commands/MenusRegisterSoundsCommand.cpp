/*
 * Turns the loaded sounds of the menus module into a list of sound assets and gives it to the
 * sound manager in one call. The sounds come from the asset manager, while their channels come
 * from the assets document, matched by id.
 */
#include "game/menus/commands/MenusRegisterSoundsCommand.hpp"

#include <pugixml.hpp>

#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/base/model/soundmanager/SoundAssetVO.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* ASSETS_XML = "assetsXml";

}  // namespace

MenusRegisterSoundsCommand::MenusRegisterSoundsCommand(platform::Injector& injector)
    : _filesLoader(injector.get<IFilesLoader>()), _soundManager(injector.get<ISoundManagerMenus>()) {}

void MenusRegisterSoundsCommand::execute() {
    const auto assets = _filesLoader->getAssetManager(GameModuleIDs::MENUS);
    if (!assets) return;
    const auto assetList = assets->getXml(ASSETS_XML);
    // A missing document becomes a null node, on which pugixml searches find nothing, so the
    // sounds are still registered.
    const pugi::xml_node root = assetList ? assetList->document_element() : pugi::xml_node();
    const pugi::xml_node soundTransforms =
        root.find_child_by_attribute("soundTransforms", "id", GameModuleIDs::MENUS);
    const pugi::xml_node module = root.find_child_by_attribute("module", "id", GameModuleIDs::MENUS);

    std::vector<SoundAssetVO> sounds;
    for (const std::string& id : assets->getSoundNames()) {
        // A sound that the module element does not list gets an empty channel id instead of being
        // skipped.
        const pugi::xml_node asset = module.find_child_by_attribute("asset", "id", id.c_str());
        sounds.push_back(SoundAssetVO{id, asset.attribute("channelID").as_string(), assets->getSound(id)});
    }
    _soundManager->initializeWith(soundTransforms, sounds);
}

}  // namespace quintavo
