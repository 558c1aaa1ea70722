/*
 * Shows the tutorial's steps one at a time and remembers which were used. init reads the steps
 * from the layout, applies the stored marks and takes the arrow, panel and touch areas off the
 * screen, so it must run before the game's events arrive. An event either starts a step through
 * startStep or ends the current one, and both ways of ending lead to complete, which clears the
 * screen and calls the waiting callback. _current is the step on show, and _isFinalized tells that
 * no unused step is left.
 */
#include "game/menus/view/types/level1/tutorial/TutorialLevel.hpp"

#include <algorithm>

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "errors/KelvornError.hpp"
#include "game/helpers/ClipFrameTarget.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/tutorial/TutorialData.hpp"
#include "game/menus/view/types/level1/tutorial/TutorialDataNull.hpp"
#include "game/menus/view/types/level1/tutorial/TutorialIDs.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/art/ArtBitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/native/ArtBitmapUpload.hpp"

namespace quintavo {

namespace {

constexpr const char* EASE_OUT_BACK = "easeOutBack";
constexpr const char* EASE_IN_BACK = "easeInBack";

// One shared instance is enough, because this step ignores writes and so carries no state from one
// caller to another.
const std::shared_ptr<ITutorialData>& nullStep() {
    static const std::shared_ptr<ITutorialData> step = std::make_shared<TutorialDataNull>();
    return step;
}

platform::Point positionOf(const platform::DisplayObject& object) { return {object.x(), object.y()}; }

}  // namespace

TutorialLevel::TutorialLevel(std::shared_ptr<IAppData> appData, std::shared_ptr<platform::GpuContext> gpu)
    : _appData(std::move(appData)), _gpu(std::move(gpu)), _logger(LoggerFactory::getLogger("TutorialLevel")) {}

TutorialLevel::~TutorialLevel() { destroy(); }

void TutorialLevel::init(std::shared_ptr<platform::DisplayObjectContainer> screen, const pugi::xml_node& tutorial,
                         const platform::Rectangle& shootingArea) {
    // A second init starts from empty: without this the steps would be appended to the old ones
    // and the old quad would keep its listener.
    destroy();
    _screen = std::move(screen);
    readSteps(tutorial);
    // The marks are written into the steps, so the steps must exist by now. Saving right after
    // stores one entry for each step of the layout and drops ids the layout no longer has.
    readStoredMarks();
    save();
    updateFinished();
    // Done even when the tutorial is finished, since the arrow, panel and touch areas must leave
    // the game screen in that case too. Only the layer and its background are spared.
    takeDisplayParts(tutorial, shootingArea);
    if (_isFinalized) return;
    _layer = platform::DisplayObjectContainer::create();
    _bgBitmap = std::make_unique<platform::ArtBitmap>(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT);
    _bgBitmap->fill(0xFFFFFF, 0);
    _bgTexture = platform::ArtBitmapUpload::upload(*_bgBitmap, _gpu);
    _bgImage = platform::Image::create(_bgTexture);
}

void TutorialLevel::readSteps(const pugi::xml_node& tutorial) {
    const auto marks = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        requireChild(tutorial.attribute("tutorialObjectsPath").value()));
    if (!marks) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "TutorialLevel: the layout marks are no container");
    // A path without a mark gives the default point instead of an error, unlike the parts fetched
    // by requireChild.
    auto markAt = [&marks](const char* path) {
        const auto mark = Helpers::getChildByName(*marks, path);
        return mark ? positionOf(*mark) : platform::Point{};
    };
    for (const pugi::xml_node& data : tutorial.child("datas").children("data")) {
        _steps.push_back(std::make_shared<TutorialData>(
            data.attribute("id").value(), markAt(data.attribute("arrowPath").value()),
            data.attribute("arrowRotation").as_double(0), markAt(data.attribute("panelPath").value()),
            data.attribute("panelText").value(), std::string_view(data.attribute("hasOverlay").value()) == "true"));
    }
    // The marks serve only as positions, which the steps have copied by now, so they need not stay
    // on the screen.
    marks->removeFromParent(true);
}

void TutorialLevel::readStoredMarks() {
    const std::optional<std::string> stored = _appData->getTutorialData();
    if (!stored || stored->empty()) {
        _logger->debug("No data in sharedData, is first time");
        return;
    }
    size_t start = 0;
    // For start=true;powerBomb=false the first pair ends at 10 and the next begins at 11. No
    // further separator is found, so the end becomes the size, 26, and start becomes 27, which
    // ends the loop.
    while (start <= stored->size()) {
        const size_t end = std::min(stored->find(';', start), stored->size());
        const std::string pair = stored->substr(start, end - start);
        const size_t equals = pair.find('=');
        const std::string id = pair.substr(0, equals);
        // An entry without an equals sign is taken whole as the id and counts as not used.
        const bool used = equals != std::string::npos && pair.substr(equals + 1) == "true";
        // An id the layout does not define reaches the null step, which ignores the mark.
        getStep(id)->setUsed(used);
        start = end + 1;
    }
}

void TutorialLevel::takeDisplayParts(const pugi::xml_node& tutorial, const platform::Rectangle& shootingArea) {
    _arrow = std::dynamic_pointer_cast<platform::MovieClip>(requireChild(tutorial.attribute("arrowPath").value()));
    _panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        requireChild(tutorial.attribute("panelPath").value()));
    if (!_arrow || !_panel) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "TutorialLevel: arrow or panel of the wrong kind");
    _panelText = std::dynamic_pointer_cast<platform::TextField>(_panel->getChildByName("tf"));
    if (!_panelText) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "TutorialLevel: the panel has no text field 'tf'");
    _panelText->setVAlign(platform::VAlign::Top);
    _panelText->setHAlign(platform::HAlign::Center);
    _arrow->setTouchable(false);
    // Wraps the clip so that the clock can tween its frame number like any other property.
    _arrowFrames = std::make_shared<ClipFrameTarget>(_arrow);
    _arrow->removeFromParent();
    _panel->removeFromParent();

    _stopQuad = platform::Quad::create(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT);
    _stopQuad->setAlpha(STOP_QUAD_ALPHA);
    _stopQuadListener = _stopQuad->addEventListener(platform::TouchEvent::TOUCH,
                                                    [this](platform::Event& event) { onStopQuadTouch(event); });

    // Each area is looked up while it still hangs on the screen, then taken off; drawLayer puts it
    // back on the layer when its step shows.
    auto touchArea = [this](const char* path) {
        auto area = requireChild(path);
        area->setTouchable(true);
        area->setAlpha(TOUCH_AREA_ALPHA);
        area->removeFromParent();
        return area;
    };
    _powerupArea = touchArea(tutorial.attribute("tutorialPowerupInteractionPath").value());
    _swapArea = touchArea(tutorial.attribute("tutorialSwapInteractionPath").value());
    getStep(TutorialIDs::POWER_BOMB)->setInteractive(_powerupArea);
    getStep(TutorialIDs::MISSILE_SWITCH)->setInteractive(_swapArea);
    _startArea = platform::Quad::create(static_cast<float>(shootingArea.width), static_cast<float>(shootingArea.height));
    _startArea->setPosition(static_cast<float>(shootingArea.x), static_cast<float>(shootingArea.y));
    _startArea->setAlpha(TOUCH_AREA_ALPHA);
    // If the layout lacks one of these three steps, the null step receives the area and ignores
    // it.
    getStep(TutorialIDs::START)->setInteractive(_startArea);

    _overlay = platform::Quad::create(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT,
                                      tutorial.attribute("overlayColor").as_uint(0));
    _overlay->setAlpha(tutorial.attribute("overlayAlpha").as_float(0));
}

// Makes a wrong layout path fail during init, with the path in the message, rather than later in
// the middle of a game.
std::shared_ptr<platform::DisplayObject> TutorialLevel::requireChild(const std::string& path) const {
    auto child = Helpers::getChildByName(*_screen, path);
    if (!child) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "TutorialLevel: no child '" + path + "'");
    return child;
}

// Never returns null, so callers can use the result unchecked. If two steps share an id, the first
// in layout order wins.
std::shared_ptr<ITutorialData> TutorialLevel::getStep(const std::string& id) const {
    const auto found = std::find_if(_steps.begin(), _steps.end(), [&id](const auto& step) { return step->id() == id; });
    if (found != _steps.end()) return *found;
    _logger->warning("Unknown tutorial " + id + ", returning TutorialDataNull");
    return nullStep();
}

bool TutorialLevel::isCurrent(const char* id) const { return _current && _current->id() == id; }

std::string TutorialLevel::currentStepId() const { return _current ? _current->id() : std::string(); }

bool TutorialLevel::onRoundStart(std::function<void()> onComplete) {
    _switchIsStarted = false;
    if (_isFinalized) return false;
    if (!isUsed(TutorialIDs::START)) {
        startStep(getStep(TutorialIDs::START));
        // The start step does not hold up the play, so onComplete is dropped here and never
        // called.
        return false;
    }
    if (isUsed(TutorialIDs::MISSILE_SWITCH)) return false;
    // A step still up is completed first, so that its caller and not this one is called back.
    hideAtOnce();
    _onComplete = std::move(onComplete);
    startStep(getStep(TutorialIDs::MISSILE_SWITCH));
    // Added after startStep has put the layer on the screen, so the quad lies above it and
    // receives the touches. onStopQuadTouch then checks the step's area by position.
    _screen->addChild(_stopQuad);
    // Keeps onMissileOnCannon from hiding the step while the swap is awaited; onMissileSwitch or
    // the next round start clears it.
    _switchIsStarted = true;
    return true;
}

void TutorialLevel::onMissileSwitch() {
    // The start step is not about swapping, so a swap leaves it on show.
    if (isCurrent(TutorialIDs::START)) return;
    _switchIsStarted = false;
    hideAnimated();
}

bool TutorialLevel::onPowerAppear(std::function<void(double, double)> onComplete, int32_t missileType, double x,
                                  double y) {
    // Tested before the type, so that after the tutorial other power-ups may appear without
    // raising the error.
    if (_isFinalized) return false;
    if (missileType != BOMB_TYPE) {
        throw KelvornError(KelvornError::DEFAULT,
                           "TutorialLevel-onPowerAppear, type = " + std::to_string(missileType) + " unmanaged!!!");
    }
    if (isUsed(TutorialIDs::POWER_BOMB)) return false;
    hideAtOnce();
    _onPowerComplete = std::move(onComplete);
    startStep(getStep(TutorialIDs::POWER_BOMB), x, y);
    _screen->addChild(_stopQuad);
    return true;
}

// Marks the step as used even if it never showed, so a player who has already used a power-up is
// not taught it later.
void TutorialLevel::onPowerUsed(int32_t) {
    getStep(TutorialIDs::POWER_BOMB)->setUsed(true);
    save();
    updateFinished();
}

void TutorialLevel::onMissileShot(int32_t) { hideAtOnce(); }

// The answer is false on every path; the effect lies in hiding a step that is neither the start,
// the power-up nor a pending swap.
bool TutorialLevel::onMissileOnCannon(int32_t) {
    if (_isFinalized) return false;
    if (isCurrent(TutorialIDs::START) || isCurrent(TutorialIDs::POWER_BOMB)) return false;
    if (_switchIsStarted) return false;
    hideAtOnce();
    return false;
}

void TutorialLevel::onMiss() {
    if (!_isFinalized) hideAtOnce();
}

bool TutorialLevel::firstIsDone() const { return isUsed(TutorialIDs::START); }

void TutorialLevel::startStep(const std::shared_ptr<ITutorialData>& step, double x, double y) {
    hideAtOnce();
    _current = step;
    // Marked and saved before anything is drawn, so a game left during the step does not show it
    // again. For the last unused step this already sets _isFinalized while the step is on show,
    // which is why hideAnimated and complete test _current instead.
    step->setUsed(true);
    save();
    updateFinished();

    const platform::Point arrowPos = step->arrowPos();
    const platform::Point panelPos = step->panelPos();
    _arrow->setPosition(static_cast<float>(arrowPos.x), static_cast<float>(arrowPos.y));
    _arrow->setRotation(static_cast<float>(step->arrowRotation()));
    _panel->setPosition(static_cast<float>(panelPos.x), static_cast<float>(panelPos.y));
    _panelText->setText(step->panelText());
    // Back to full size before placing, because placeOnLocation measures the panel's width and the
    // last hide left the parts shrunken.
    _arrow->setScale(1);
    _arrow->setAlpha(1);
    _panel->setScale(1);
    _panel->setAlpha(1);
    if (_layer) {
        _layer->removeChildren();
        _screen->addChild(_layer);
    }
    // A zero in either coordinate means no location was given, and the layout's positions stay.
    if (x != 0 && y != 0) placeOnLocation(*step, x, y);
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(_arrow),
                             std::static_pointer_cast<platform::DisplayObject>(_panel)}) {
        part->setScale(static_cast<float>(HIDDEN_SCALE));
        part->setAlpha(static_cast<float>(HIDDEN_SCALE));
    }
    _arrow->setCurrentFrame(0);
    _x = x;
    _y = y;
    animateIn();
    // A step without an overlay goes away by itself; one with an overlay waits for the player or a
    // game event.
    if (!step->hasOverlay()) _clock.delayCall([this] { hideAnimated(); }, AUTO_HIDE_DELAY);
    // Must follow placeOnLocation, since the background is drawn around the area where it now
    // stands.
    drawLayer(*step);
}

// Moves the step to the given slot: the touch area takes both coordinates, while the arrow and
// panel follow only in x and keep the layout's height.
void TutorialLevel::placeOnLocation(ITutorialData& step, double x, double y) {
    const auto& area = step.interactive();
    if (area) area->setX(static_cast<float>(x));
    _arrow->setX(static_cast<float>(x));
    const double margin = PANEL_EDGE_MARGIN * _panel->width();
    const double right = AppSettings::SCREEN_WIDTH - margin;
    // With a margin of 100 on a width of 640, an x of 30 becomes 100 and an x of 600 becomes 540.
    // A panel too wide for both margins would give std::clamp reversed bounds, which is undefined,
    // so x is then used as it is.
    _panel->setX(static_cast<float>(margin <= right ? std::clamp(x, margin, right) : x));
    if (area) area->setY(static_cast<float>(y));
}

void TutorialLevel::animateIn() {
    _clock.tween(_arrow, SHOW_DURATION, EASE_OUT_BACK)->scaleTo(1).fadeTo(1);
    // 30 frames at 15 frames a second take 2 seconds, running from frame 0 to 29 once the arrow
    // has grown in.
    const double runningTime = _arrow->numFrames() / _arrow->fps();
    _clock.tween(_arrowFrames, runningTime)
        ->animate(ClipFrameTarget::CURRENT_FRAME, _arrow->numFrames() - 1)
        .setDelay(SHOW_DURATION)
        .setRepeatCount(0)
        .onRepeat([arrow = std::weak_ptr<platform::MovieClip>(_arrow)] {
            if (const auto clip = arrow.lock()) clip->setCurrentFrame(0);
        });
    _clock.tween(_panel, SHOW_DURATION, EASE_OUT_BACK)->scaleTo(1).fadeTo(1);
}

void TutorialLevel::drawLayer(const ITutorialData& step) {
    if (!_layer) return;
    const auto& area = step.interactive();
    Helpers::createTutorialBg(step.hasOverlay() ? _overlay.get() : nullptr, area.get(), area == _powerupArea,
                              *_bgBitmap);
    platform::ArtBitmapUpload::reupload(*_bgBitmap, *_bgTexture->source());
    // Added from back to front: background, touch area, panel, then the arrow on top.
    _layer->addChild(_bgImage);
    if (area) _layer->addChild(area);
    _layer->addChild(_panel);
    _layer->addChild(_arrow);
}

// _current stays set until the delayed complete, so the step still counts as current while it
// fades.
void TutorialLevel::hideAnimated() {
    if (!_current) return;
    // Drops the show animation, a pending automatic hide and an earlier delayed complete, so a
    // repeated call restarts the fade and complete still runs once.
    _clock.purge();
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(_arrow),
                             std::static_pointer_cast<platform::DisplayObject>(_panel)}) {
        _clock.tween(part, HIDE_DURATION, EASE_IN_BACK)->scaleTo(HIDDEN_SCALE).fadeTo(HIDDEN_SCALE);
    }
    _clock.delayCall([this] { complete(); }, HIDE_COMPLETE_DELAY);
}

void TutorialLevel::complete() {
    if (!_current) return;
    _clock.purge();
    if (_layer) {
        _layer->removeChildren();
        _layer->removeFromParent();
    }
    if (_stopQuad) _stopQuad->removeFromParent();
    // The step and the callback are cleared before the call, which may start another step.
    const bool isPowerBomb = _current->id() == TutorialIDs::POWER_BOMB;
    _current.reset();
    auto onComplete = std::move(_onComplete);
    auto onPowerComplete = std::move(_onPowerComplete);
    // A moved-from std::function is in an unspecified state, so both are emptied explicitly before
    // the call.
    _onComplete = nullptr;
    _onPowerComplete = nullptr;
    // At most one callback runs: the power-up step gets the x and y that startStep kept, any other
    // step the plain one.
    if (isPowerBomb && onPowerComplete) {
        onPowerComplete(_x, _y);
    } else if (onComplete) {
        onComplete();
    }
}

// Only a release inside the current step's area ends the step; releases elsewhere are swallowed by
// the quad.
void TutorialLevel::onStopQuadTouch(platform::Event& event) {
    const auto* touch = static_cast<platform::TouchEvent&>(event).getTouch(*_stopQuad, platform::PointerPhase::Ended);
    if (!touch || !_current || !_current->interactive()) return;
    const platform::DisplayObject& area = *_current->interactive();
    // An area at x 100 with pivot x 20 and width 50 spans 80 to 130. Comparing this with global
    // coordinates relies on the layer and screen being neither moved nor scaled.
    const double left = area.x() - area.pivotX();
    const double top = area.y() - area.pivotY();
    if (touch->globalX >= left && touch->globalX <= left + area.width() && touch->globalY >= top &&
        touch->globalY <= top + area.height()) {
        hideAnimated();
    }
}

// Writes the form that readStoredMarks parses, such as start=true;powerBomb=false, so the two must
// change together and ids must contain neither separator.
std::string TutorialLevel::serialize() const {
    std::string text;
    for (const auto& step : _steps) {
        if (!text.empty()) text += ';';
        text += step->id() + "=" + (step->used() ? "true" : "false");
    }
    return text;
}

void TutorialLevel::save() { _appData->saveTutorialData(serialize()); }

void TutorialLevel::updateFinished() {
    if (!_isFinalized) {
        // Once true it is never set back here. A layout without steps counts as finished at once,
        // since all_of holds for an empty list.
        _isFinalized = std::all_of(_steps.begin(), _steps.end(), [](const auto& step) { return step->used(); });
    }
    RoundData::setTutorialMode(!_isFinalized);
}

// Also run by init and the destructor, so it has to cope with parts that were never made. Waiting
// callbacks are dropped, not called, and _isFinalized is kept.
void TutorialLevel::destroy() {
    _clock.purge();
    _onComplete = nullptr;
    _onPowerComplete = nullptr;
    _current.reset();
    _steps.clear();
    if (_stopQuad) {
        // The listener captures this, so it must go before the object does, in case something else
        // still holds the quad.
        _stopQuad->removeEventListener(_stopQuadListener);
        _stopQuad->removeFromParent();
    }
    _stopQuad.reset();
    _powerupArea.reset();
    _swapArea.reset();
    _startArea.reset();
    _arrow.reset();
    _arrowFrames.reset();
    _panel.reset();
    _panelText.reset();
    _overlay.reset();
    if (_layer) {
        _layer->removeFromParent();
        _layer->dispose();
    }
    _layer.reset();
    _bgImage.reset();
    _bgTexture.reset();
    _bgBitmap.reset();
    _screen.reset();
}

}  // namespace quintavo
