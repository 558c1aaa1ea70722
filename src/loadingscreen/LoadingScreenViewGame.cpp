/*
 * Shows a message and a percentage in the text field of a drawing read from the app's bundle.
 * inject has to come before initialize, which builds the drawing from what was injected. A message
 * or percentage given earlier is stored and appears once the field is found, since each change is
 * written out by the same routine. A null logger marks the view as destroyed, and later text calls
 * then show nothing.
 */
#include "loadingscreen/LoadingScreenViewGame.hpp"

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "helpers/ClipHelpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"
#include "loadingscreen/LoadingScreenDrawings.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtTextField.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/runtime/MillisecondClock.hpp"

namespace quintavo {

// The view starts with an empty container as its node, which initialize fills; the casts of node()
// to ArtContainer rely on this.
LoadingScreenViewGame::LoadingScreenViewGame()
    : platform::NativeView(platform::ArtContainer::create(), "loadingscreen"),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    auto& holder = static_cast<platform::ArtContainer&>(*node());
    holder.setMouseEnabled(false);
    holder.setMouseChildren(false);
}

void LoadingScreenViewGame::inject(platform::Injector& injector) {
    _matcher = injector.get<IResolutionMatcher>();
    // Processed again (by the container as it enters, then by its mediator): read the drawings once.
    if (!_drawings && _logger) {
        // A failed load leaves the pointer null, so the next inject tries again.
        _drawings = LoadingScreenDrawings::load(*injector.get<platform::PlatformServices>()->bundle, *_logger);
    }
}

void LoadingScreenViewGame::initialize() {
    if (!_logger) return;  // destroyed
    _logger->debug("initialize " + std::to_string(platform::MillisecondClock::now()));
    // An existing drawing ends a repeated call here, so the screen is never added twice; after a
    // failed make the next call tries again.
    if (!_matcher || _drawing) return;
    _drawing = LoadingScreenDrawings::make(_drawings.get(), "loadingscreen", _matcher->bestResolutionPt().y,
                                           _matcher->scaleX(), _matcher->scaleY(), *_logger);
    if (!_drawing) return;
    static_cast<platform::ArtContainer&>(*node()).addChild(_drawing);
    if (const auto holder = std::dynamic_pointer_cast<platform::ArtContainer>(_drawing)) {
        // Null when the child is missing or is no text field; the drawing still shows, without
        // text.
        _tf = std::dynamic_pointer_cast<platform::ArtTextField>(holder->getChildByName("tf"));
    }
    if (!_tf) _logger->error("The loading screen's drawing has no text field 'tf'");
    showText();
    invalidate();  // the drawing is new, not only its text
}

void LoadingScreenViewGame::showOn(platform::NativeLayer& container) {
    // The layer keeps the view while it shows it.
    container.addChild(shared_from_this());
}

void LoadingScreenViewGame::showMessage(const std::string& text) {
    if (!_logger) return;
    _logger->debug("showMessage(" + text + ")");
    // Stored even while there is no text field, for initialize to show.
    _message = text;
    showText();
}

// 150 becomes 100 and 33.337 becomes 33.34; 0.004 rounds to 0 and so hides the percentage.
void LoadingScreenViewGame::showLoadingPercentage(double percent) {
    // NaN passes the clamp unchanged and rounds to 0.
    _percentage = MathHelpers::roundToDecimals(MathHelpers::clamp(percent, 0, 100), 2);
    showText();
}

void LoadingScreenViewGame::showText() {
    if (!_tf) return;
    // The line break is there even without a percentage. "Loading" with 45.5 gives "Loading", a
    // break and "45.5 %".
    std::string text = _message + "\n";
    if (_percentage != 0) text += numberToText(_percentage) + " %";
    _tf->setText(text);
    _tf->setTextFormat(_tf->defaultTextFormat());
    invalidateTexts();
}

void LoadingScreenViewGame::destroy() {
    _drawing.reset();
    _tf.reset();
    _message.clear();
    _matcher.reset();
    _drawings.reset();
    _logger.reset();
    ClipHelpers::removeAllChildren(static_cast<platform::ArtContainer&>(*node()));
    // Kept last: the layer shares ownership of the view, so leaving it may release the last
    // reference, and no member may be touched afterwards.
    if (layer()) layer()->removeChild(*this);
}

}  // namespace quintavo
