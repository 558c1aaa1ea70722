#pragma once

#include <memory>

#include "core/model/theme/IGameUiTheme.hpp"

namespace quintavo {

class ILogger;
class IResolutionMatcher;

// Holds the one MetalTheme of the run, made when the menus module has loaded.
class GameUiTheme final : public IGameUiTheme {
public:
    explicit GameUiTheme(std::shared_ptr<IResolutionMatcher> resolutionMatcher);

    void initWith(std::shared_ptr<IAppAssetManager> assetManager) override;
    void cleanup() override;
    std::shared_ptr<MetalTheme> theme() const override { return _theme; }
    // cleanup.
    void destroy() override;

private:
    std::shared_ptr<MetalTheme> _theme;
    std::shared_ptr<IResolutionMatcher> _resolutionMatcher;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
