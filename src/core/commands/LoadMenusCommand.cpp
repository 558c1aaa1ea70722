/*
 * Posts three loading screen events before it calls the files loader, so the screen, its message
 * and a first figure are requested ahead of the work.
 */
#include "core/commands/LoadMenusCommand.hpp"

#include "core/events/IAppEventDispatcher.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loadingscreen/LoadingScreenMessage.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

LoadMenusCommand::LoadMenusCommand(platform::Injector& injector)
    : _bus(injector.get<IAppEventDispatcher>()), _filesLoader(injector.get<IFilesLoader>()) {}

void LoadMenusCommand::execute() {
    // ShowLoadingScreenCommand returns early when a loading screen is already up, so repeating
    // this event adds no second one.
    _bus->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW));
    _bus->dispatchEvent(
        LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_MESSAGE, LoadingScreenMessage::LOADING_MENUS));
    _bus->dispatchEvent(
        LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", 0.01));
    _filesLoader->loadModule(GameModuleIDs::MENUS);
}

}  // namespace quintavo
