/*
 * The version key comes from a static call made at execution, so the injector has to supply only
 * the app data, not a checker.
 */
#include "core/commands/MovieFilesRasterizationOkCommand.hpp"

#include "core/model/appdata/IAppData.hpp"
#include "core/service/versionchecker/VersionChecker.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

MovieFilesRasterizationOkCommand::MovieFilesRasterizationOkCommand(platform::Injector& injector)
    : _appData(injector.get<IAppData>()) {}

void MovieFilesRasterizationOkCommand::execute() {
    _appData->setVersion(VersionChecker::currentVersionKey());
}

}  // namespace quintavo
