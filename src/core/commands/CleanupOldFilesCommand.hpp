#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IFilesCleanup;
namespace platform {
class Injector;
}

// Deletes the generated files of an earlier preparation before a new one starts.
class CleanupOldFilesCommand final : public platform::ICommand {
  public:
    explicit CleanupOldFilesCommand(platform::Injector& injector);
    void execute() override;

  private:
    std::shared_ptr<IFilesCleanup> _filesCleanup;
};

}  // namespace quintavo
