/*
 * Shows the result of a finished game, decides whether it beat the stored best and reports button
 * taps. initialize reads the game's score once, stores a new best, arranges the parts to suit and
 * then sets the current score to 0. start plays what was decided, with _isNewHighScore carrying
 * the result between the two. The buttons wait for the intro's end, and dispose releases the
 * animations and hides the banner.
 */
#include "game/menus/view/types/gameover/GameOverMenuView.hpp"

#include <cmath>

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "errors/KelvornError.hpp"
#include "game/extra/controller/ButtonHandler.hpp"
#include "game/extra/misc/animation/IAnimationHandler.hpp"
#include "game/extra/misc/clouds/ICloudsMover.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/base/MenuButtons.hpp"
#include "game/menus/view/base/ScreenParts.hpp"
#include "game/menus/view/types/gameover/GameOverMenuViewEvent.hpp"
#include "game/menus/view/types/gameover/ScoreTextAnimation.hpp"
#include "helpers/MathHelpers.hpp"
#include "platform/display/Quad.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* INTRO = "intro";
constexpr const char* LOOP_SCALE_UP = "newHighScoreLoopScaleUp";
constexpr const char* LOOP_SCALE_DOWN = "newHighScoreLoopScaleDown";
constexpr const char* BUTTON_CLICK = "buttonClick";
constexpr const char* VOICE = "voice_newHighScore";

// Static, so it outlives the screen: two new bests in a row get different voices even though each
// has its own view. Empty until the first voice is played.
std::optional<int>& lastVoice() {
    static std::optional<int> last;
    return last;
}

}  // namespace

GameOverMenuView::GameOverMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

GameOverMenuView::~GameOverMenuView() = default;

std::optional<int> GameOverMenuView::lastVoiceNumber() { return lastVoice(); }

void GameOverMenuView::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    animationHandler = injector.get<IAnimationHandler>();
    cloudsMover = injector.get<ICloudsMover>();
}

void GameOverMenuView::initialize() {
    // Added before the base class sets up its own children, so the background lies beneath them.
    addChild(Helpers::createDefaultBg());
    MenuViewBase::initialize();
    _buttons = std::make_unique<MenuButtons>(*this, logger(), [this](const std::string& name) { onBtnTriggered(name); });
    for (const char* name : {BTN_NAME_REPLAY, BTN_NAME_MENU}) _buttons->addPulse(name);
    for (const char* name : {BTN_NAME_FACEBOOK, BTN_NAME_TWITTER}) _buttons->addPlain(name);

    // The score is NaN only before the menus are set up; such a game scored nothing.
    const double gameScore = std::isfinite(appData->currentPlayerScore()) ? appData->currentPlayerScore() : 0;
    // Must come before showShareParts, which reads _isNewHighScore, and before the current score
    // is reset below.
    decideNewHighScore(gameScore);
    showShareParts();
    if (auto background = childAs<platform::DisplayObjectContainer>("background")) {
        cloudsMover->initialize(*background, logicChild("cloudsMover"), AppSettings::SCREEN_WIDTH);
    }
    animationHandler->initialize(*this, logicChild("animations"));
    animationHandler->prepare(INTRO);
    animationHandler->prepare(NEW_HIGH_SCORE);
    // Counts up to the local gameScore, which the reset on the next line doesn't change.
    _countUp = ScoreTextAnimation::create(*this, gameScore, logicChild("highScoreAnim"));
    // A screen set up again without another game then finds 0, which can't be a new best.
    appData->setCurrentPlayerScore(0);
}

void GameOverMenuView::decideNewHighScore(double gameScore) {
    // Both comparisons are strict: with 500 stored, 500 is no new best and 501 is. A game that
    // scored 0 doesn't count, whatever is stored.
    _isNewHighScore = gameScore > 0 && gameScore > appData->playerScore();
    // Stored before anything else runs, so leaving the screen early loses nothing.
    if (_isNewHighScore) appData->setPlayerScore(gameScore);
    else if (auto mark = child(NEW_HIGH_SCORE)) mark->setVisible(false);
}

// A share button shows only if it exists in the layout, its service is supported and the score is
// a new best. One visible button is enough to keep the caption and the layout.
void GameOverMenuView::showShareParts() {
    auto twitterButton = child(BTN_NAME_TWITTER);
    auto facebookButton = child(BTN_NAME_FACEBOOK);
    const bool twitterShown = twitterButton && twitter->isSupported() && _isNewHighScore;
    const bool facebookShown = facebookButton && facebook->isSupported() && _isNewHighScore;
    if (twitterButton) twitterButton->setVisible(twitterShown);
    if (facebookButton) facebookButton->setVisible(facebookShown);
    if (twitterShown || facebookShown) return;
    if (auto caption = child(SHARE_CAPTION)) caption->setVisible(false);
    // The shift is a share of the part's own height, added to its present position, so a second
    // call would move it again.
    if (auto score = child(SCORE_PART)) score->setY(score->y() + score->height() * SCORE_PART_DROP);
}

void GameOverMenuView::start() {
    MenuViewBase::start();
    animationHandler->start(INTRO, [this] { onIntroComplete(); });
    // Starts together with the intro, not after it.
    if (_isNewHighScore) playNewHighScore();
    _clock->add(animationHandler);
    _clock->add(cloudsMover);
    _clock->add(_countUp);
    adverts->show(BANNER);
}

void GameOverMenuView::onIntroComplete() {
    _buttons->startPulses(*_clock);
    _buttons->setArmed(true);
}

void GameOverMenuView::playNewHighScore() {
    animationHandler->start(NEW_HIGH_SCORE, [this] { loopNewHighScore(true); });
    // Draws again until the number differs from the last one: after a 2, another 2 is thrown away.
    // The range needs at least two values, or the loop would never end.
    int voice = MathHelpers::randomInt(1, 3);
    while (lastVoice() && voice == *lastVoice()) voice = MathHelpers::randomInt(1, 3);
    lastVoice() = voice;
    soundManager->play({VOICE + std::to_string(voice)});
}

// Each animation's end starts the opposite one, up, down, up and so on, with no end of its own.
// The callback holds a bare this, so dispose has to release the handler before the view is gone.
void GameOverMenuView::loopNewHighScore(bool scaleUp) {
    animationHandler->start(scaleUp ? LOOP_SCALE_UP : LOOP_SCALE_DOWN, [this, scaleUp] { loopNewHighScore(!scaleUp); });
}

void GameOverMenuView::onBtnTriggered(const std::string& name) {
    soundManager->play({BUTTON_CLICK});
    if (name != BTN_NAME_REPLAY && name != BTN_NAME_MENU && name != BTN_NAME_FACEBOOK && name != BTN_NAME_TWITTER) {
        throw KelvornError(KelvornError::DEFAULT, "GameOverMenuView, onBtnTriggered() btnName '" + name + "' unmanaged!!!");
    }
    // Sent at once, with no outro, and the buttons stay armed until disable is called.
    dispatchEvent(GameOverMenuViewEvent::createEventWith(GameOverMenuViewEvent::CLICK_BTN, name));
}

void GameOverMenuView::disable() {
    MenuViewBase::disable();
    if (_buttons) _buttons->setArmed(false);
}

void GameOverMenuView::enable() {
    MenuViewBase::enable();
    if (_buttons) _buttons->setArmed(true);
}

void GameOverMenuView::dispose() {
    // The buttons and the clock's animations are let go before the base class is disposed, while
    // _clock is still at hand.
    if (_buttons) _buttons->destroy(_clock.get());
    ScreenParts::release(_clock.get(), cloudsMover, animationHandler, _countUp);
    if (adverts) adverts->hide();
    MenuViewBase::dispose();
}

}  // namespace quintavo
