/*
 * Takes the movie loader from the injector on construction; execution only starts the loading and
 * handles no result here.
 */
#include "core/commands/LoadMovieFilesCommand.hpp"

#include "core/service/movieloader/IMovieLoader.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

LoadMovieFilesCommand::LoadMovieFilesCommand(platform::Injector& injector)
    : _movieLoader(injector.get<IMovieLoader>()) {}

void LoadMovieFilesCommand::execute() {
    _movieLoader->startLoading();
}

}  // namespace quintavo
