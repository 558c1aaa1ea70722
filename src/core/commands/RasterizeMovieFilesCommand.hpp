#pragma once

#include <memory>

#include "platform/injector/ICommand.hpp"

namespace quintavo {

class IMovieLoader;
class IRasterizer;
class IResolutionMatcher;
namespace platform {
class GpuContext;
class Injector;
}  // namespace platform

// Once the art movie has loaded: makes each module's container for the device's layout
// (module id + layout width + "x" + layout height, "menus320x480") and has them rasterized at the
// device's scales. A symbol that cannot be made, or is no container, is an empty entry.
class RasterizeMovieFilesCommand final : public platform::ICommand {
  public:
    static constexpr int MAX_TEXTURE_SIZE = 2048;

    explicit RasterizeMovieFilesCommand(platform::Injector& injector);
    void execute() override;

  private:
    std::shared_ptr<IMovieLoader> _movieLoader;
    std::shared_ptr<IResolutionMatcher> _resolutionMatcher;
    std::shared_ptr<IRasterizer> _rasterizer;
    std::shared_ptr<platform::GpuContext> _gpu;
};

}  // namespace quintavo
