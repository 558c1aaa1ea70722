/*
 * Builds each theme at the resolution matcher's larger scale, disposing the previous one first.
 */
#include "core/model/theme/GameUiTheme.hpp"

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/model/theme/MetalTheme.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

GameUiTheme::GameUiTheme(std::shared_ptr<IResolutionMatcher> resolutionMatcher)
    : _resolutionMatcher(std::move(resolutionMatcher)) {}

void GameUiTheme::initWith(std::shared_ptr<IAppAssetManager> assetManager) {
    cleanup();
    _theme = std::make_shared<MetalTheme>(std::move(assetManager), _resolutionMatcher->scaleXY());
    // A theme without an atlas stays in force; this only logs a warning.
    if (!_theme->atlas()) {
        if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
        _logger->warning("initWith(); the module has no atlas '" + std::string(MetalTheme::ATLAS_NAME) + "'");
    }
}

void GameUiTheme::cleanup() {
    // Other holders may keep the theme alive past the reset, so dispose makes it drop its atlas
    // now.
    if (_theme) _theme->dispose();
    _theme.reset();
}

void GameUiTheme::destroy() { cleanup(); }

}  // namespace quintavo
