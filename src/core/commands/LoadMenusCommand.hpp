#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IAppEventDispatcher;
class IFilesLoader;
namespace platform {
class Injector;
}

// Answers "GlobalEvent__load_menus": shows the menus' loading message with a first percentage and
// loads the module "menus".
class LoadMenusCommand final : public platform::ICommand {
public:
    explicit LoadMenusCommand(platform::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IAppEventDispatcher> _bus;
    std::shared_ptr<IFilesLoader> _filesLoader;
};

}  // namespace quintavo
