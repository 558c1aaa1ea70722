/*
 * Loads the bundle's drawings at construction, makes one view from them in show and takes it off
 * its layer in destroy. The matcher's best height and its two scale factors go into making the
 * drawing.
 */
#include "preloaderscreen/PreloaderScreenGame.hpp"

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "loadingscreen/LoadingScreenDrawings.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/NativeView.hpp"

namespace quintavo {

PreloaderScreenGame::PreloaderScreenGame(platform::Injector& injector)
    : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)), _matcher(injector.get<IResolutionMatcher>()) {
    _drawings = LoadingScreenDrawings::load(*injector.get<platform::PlatformServices>()->bundle, *_logger);
}

void PreloaderScreenGame::show(platform::NativeLayer& container) {
    // The matcher is gone after destroy and _view is set after a successful show, so a late or
    // repeated call adds nothing.
    if (!_matcher || _view) return;
    auto drawing = LoadingScreenDrawings::make(_drawings.get(), "preloader", _matcher->bestResolutionPt().y,
                                               _matcher->scaleX(), _matcher->scaleY(), *_logger);
    // _view is still empty here, so a later show tries again.
    if (!drawing) return;
    _view = std::make_shared<platform::NativeView>(std::move(drawing), "preloader");
    container.addChild(_view);
}

void PreloaderScreenGame::destroy() {
    // The layer is asked of the view, since show keeps no reference to the container.
    if (_view && _view->layer()) _view->layer()->removeChild(*_view);
    _view.reset();
    _matcher.reset();
    _drawings.reset();
    _logger.reset();
}

}  // namespace quintavo
