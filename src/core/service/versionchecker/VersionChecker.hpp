#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/service/versionchecker/IVersionChecker.hpp"

namespace quintavo {

class IAppData;
class ILogger;
namespace platform {
class AppStorage;
}

// Passes when the stored version key is the current one and, for every module id, the stored
// asset list names the module and every file it names is in app storage as it was written (same
// size and digest). A path in the list that is not a file directly inside app storage fails the
// check and is never opened. Every failure is logged and answers false.
class VersionChecker final : public IVersionChecker {
  public:
    VersionChecker(std::shared_ptr<IAppData> appData, std::shared_ptr<platform::AppStorage> storage);

    // AppSettings::VERSION + "__" + SCREEN_WIDTH + "x" + SCREEN_HEIGHT, for the current screen.
    static std::string currentVersionKey();

    bool check() override;
    void destroy() override;

  private:
    bool isSameAppVersion();
    bool areModuleFilesInPlace(const std::string& moduleId);
    bool isAssetInPlace(const std::string& moduleId, const pugi::xml_node& asset);

    std::shared_ptr<IAppData> _appData;
    std::shared_ptr<platform::AppStorage> _storage;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
