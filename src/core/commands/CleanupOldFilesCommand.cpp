/*
 * Takes the cleanup service from the injector once, on construction, and leaves the whole deletion
 * to it on execution.
 */
#include "core/commands/CleanupOldFilesCommand.hpp"

#include "core/service/filescleanup/IFilesCleanup.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

CleanupOldFilesCommand::CleanupOldFilesCommand(platform::Injector& injector)
    : _filesCleanup(injector.get<IFilesCleanup>()) {}

void CleanupOldFilesCommand::execute() {
    _filesCleanup->cleanup();
}

}  // namespace quintavo
