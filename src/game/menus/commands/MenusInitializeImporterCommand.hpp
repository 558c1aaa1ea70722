#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IFilesLoader;
class IImporterMenus;
namespace platform {
class Injector;
}

// Answers "MenuEvent__initialize_importer": the screens' importer takes the menus module's
// configuration document and asset manager.
class MenusInitializeImporterCommand final : public platform::ICommand {
public:
    explicit MenusInitializeImporterCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IFilesLoader> _filesLoader;
    std::shared_ptr<IImporterMenus> _importer;
};

}  // namespace quintavo
