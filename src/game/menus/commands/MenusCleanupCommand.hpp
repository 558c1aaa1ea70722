#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IAppEventDispatcher;
class IFilesLoader;
class IGameUiTheme;
class IImporterMenus;
class ISoundManagerMenus;
namespace platform {
class Injector;
}

// Answers "GlobalEvent__unload_menus": cleans up the importer, the sound facade and the theme,
// unloads the module and asks for a garbage collection.
class MenusCleanupCommand final : public platform::ICommand {
public:
    explicit MenusCleanupCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IImporterMenus> _importer;
    std::shared_ptr<ISoundManagerMenus> _soundManager;
    std::shared_ptr<IGameUiTheme> _theme;
    std::shared_ptr<IFilesLoader> _filesLoader;
    std::shared_ptr<IAppEventDispatcher> _bus;
};

}  // namespace quintavo
