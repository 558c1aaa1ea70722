#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IAppData;
namespace platform {
class Injector;
}

// Records the version key of the current screen once every generated file and the stored asset
// list are written, so that the next version check can pass.
class MovieFilesRasterizationOkCommand final : public platform::ICommand {
  public:
    explicit MovieFilesRasterizationOkCommand(platform::Injector& injector);
    void execute() override;

  private:
    std::shared_ptr<IAppData> _appData;
};

}  // namespace quintavo
