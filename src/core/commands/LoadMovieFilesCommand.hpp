#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IMovieLoader;
namespace platform {
class Injector;
}

// Starts loading the art movie for a new preparation.
class LoadMovieFilesCommand final : public platform::ICommand {
  public:
    explicit LoadMovieFilesCommand(platform::Injector& injector);
    void execute() override;

  private:
    std::shared_ptr<IMovieLoader> _movieLoader;
};

}  // namespace quintavo
