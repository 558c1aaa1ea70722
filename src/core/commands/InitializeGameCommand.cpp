/*
 * Takes one of two paths after the version check: release the preparation services and go on to
 * the menus, or start a new preparation.
 */
#include "core/commands/InitializeGameCommand.hpp"

#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/service/filescleanup/IFilesCleanup.hpp"
#include "core/service/filessaver/IFilesSaver.hpp"
#include "core/service/movieloader/IMovieLoader.hpp"
#include "core/service/rasterizer/IRasterizer.hpp"
#include "core/service/versionchecker/IVersionChecker.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

InitializeGameCommand::InitializeGameCommand(platform::Injector& injector)
    : _injector(injector),
      _bus(injector.get<IAppEventDispatcher>()),
      _versionChecker(injector.get<IVersionChecker>()) {}

void InitializeGameCommand::execute() {
    if (_versionChecker->check()) {
        // The command's own shared pointer keeps the checker object in memory after this
        // unmapping.
        _injector.unmap<IVersionChecker>();
        _injector.unmap<IFilesCleanup>();
        _injector.unmap<IMovieLoader>();
        _injector.unmap<IRasterizer>();
        _injector.unmap<IFilesSaver>();
        // Posted after the unmapping, when the injector has already let go of the services.
        _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::GARBAGE_COLLECTION));
        _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::LOAD_MENUS));
        return;
    }
    // Cleanup is posted ahead of loading, so that old files are dealt with before new ones are
    // made.
    _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::CLEANUP_OLD_FILES));
    _bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::LOAD_MOVIE_FILES));
}

}  // namespace quintavo
