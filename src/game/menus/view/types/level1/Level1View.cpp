/*
 * Hosts the game from set-up to game over. Initializing builds the buttons, the play parts, the
 * layout and a first wave that stays idle until start() posts START to the screen itself. Each
 * wave reports back through onRoundCallback(): END runs the level-clear animation, whose finish
 * makes and starts the next wave, while WRONG stores the score and asks for the game-over screen
 * after a delay. Two flags steer the rest: _isError keeps the game from starting, and _isLost
 * keeps the HUD and touches off. What the outside must know leaves through the view listener.
 */
#include "game/menus/view/types/level1/Level1View.hpp"

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/service/adverts/AdvertsTypes.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "core/service/filesloader/IAppAssetManager.hpp"
#include "errors/KelvornError.hpp"
#include "game/extra/controller/ButtonHandler.hpp"
#include "game/extra/misc/clouds/ICloudsMover.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/types/level1/Level1ViewEvent.hpp"
#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedManager.hpp"
#include "game/menus/view/types/level1/animations/IAnimationBomb.hpp"
#include "game/menus/view/types/level1/animations/IAnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/animations/IAnimationLevelClear.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRainbow.hpp"
#include "game/menus/view/types/level1/animations/IMissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/IMissileTailAnimation.hpp"
#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "game/menus/view/types/level1/graph/IGraphManager.hpp"
#include "game/menus/view/types/level1/interaction/IInteractionManager.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"
#include "game/menus/view/types/level1/missile/MissileMaterials.hpp"
#include "game/menus/view/types/level1/mistakes/IMistakesManager.hpp"
#include "game/menus/view/types/level1/out/IOutChecker.hpp"
#include "game/menus/view/types/level1/round/Round.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "game/menus/view/types/level1/tutorial/ITutorialLevel.hpp"
#include "helpers/MathHelpers.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/particles/ParticleConfigReader.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {

namespace {

constexpr const char* TAIL_PARTICLES = "particleMissileTail";
constexpr const char* DYING_PARTICLES = "particleMissileDying";
constexpr const char* PARTICLE_TEXTURE = "particle000";
constexpr const char* OUTER_ZONE_TEXTURE = "outerZone000";

}  // namespace

Level1View::Level1View(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

Level1View::~Level1View() = default;

void Level1View::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    // Kept as a plain pointer that owns nothing, because makeRound() builds each wave from it; the
    // injector must therefore outlive the play on this screen.
    _injector = &injector;
    _cloudsMover = injector.get<ICloudsMover>();
    _animationLevelClear = injector.get<IAnimationLevelClear>();
    _missileViewFactory = injector.get<IMissileViewFactory>();
    _graphManager = injector.get<IGraphManager>();
    _animationBomb = injector.get<IAnimationBomb>();
    _animationRadius = injector.get<IAnimationRadius>();
    _animationRainbow = injector.get<IAnimationRainbow>();
    _mistakesManager = injector.get<IMistakesManager>();
    _scoreManager = injector.get<IScoreManager>();
    _cannonManager = injector.get<ICannonManager>();
    _achievementUnlockedManager = injector.get<IAchievementUnlockedManager>();
    _interactionManager = injector.get<IInteractionManager>();
    _missileTailAnimation = injector.get<IMissileTailAnimation>();
    _missileDyingAnimation = injector.get<IMissileDyingAnimation>();
    _animationEnterOnWheel = injector.get<IAnimationEnterOnWheel>();
    _outChecker = injector.get<IOutChecker>();
    _tutorial = injector.get<ITutorialLevel>();
}

std::shared_ptr<platform::DisplayObjectContainer> Level1View::self() {
    return std::static_pointer_cast<platform::DisplayObjectContainer>(sharedFromThis());
}

void Level1View::initialize() {
    MenuViewBase::initialize();
    createButtons();
    createWarningFrame();
    if (!_assetMng) {
        // Shown before the menus module is set up (a developer's jump to it): without its art there
        // is no game to build, and the screen stays as it is.
        logger().error("initialize() no assets: the game cannot be set up");
        _isError = true;
        return;
    }
    // The order matters: the layout asks the interaction and cannon managers for positions, so
    // they must be set up first, and the wave takes the centre point that the layout computes.
    initPlayParts();
    layOutPlayField();
    appData->setCurrentPlayerScore(0);
    Round::resetGame();
    // This wave is prepared but not started; the START that start() posts sets it going.
    makeRound(false);
}

void Level1View::createButtons() {
    for (const char* path : {BTN_NAME_EXIT, BTN_NAME_SOUND}) {
        const auto clip = childAs<platform::MovieClip>(path);
        if (!clip) {
            logger().error(std::string("initialize() no button at '") + path + "'");
            // A missing button costs only itself: the loop goes on, and the screen works with the
            // buttons it found.
            continue;
        }
        auto button = std::make_shared<ButtonHandler>(clip);
        button->addEventListener(platform::Event::TRIGGERED, [this, name = button->name()](platform::Event&) {
            onBtnTriggered(name);
        });
        if (std::string_view(path) == BTN_NAME_SOUND) _soundButton = button;
        _buttons.push_back(std::move(button));
    }
}

// Runs before initialize() checks for assets, so it has to cope with a null asset manager itself.
// Without the texture _outerZone stays null, and the layout skips it.
void Level1View::createWarningFrame() {
    const auto texture = _assetMng ? _assetMng->getTexture(OUTER_ZONE_TEXTURE) : nullptr;
    if (!texture) {
        logger().error(std::string("initialize() no texture '") + OUTER_ZONE_TEXTURE + "'");
        return;
    }
    _outerZone = Helpers::createScale9Image(texture, WARNING_CUT);
    _outerZone->setName("outerZone");
    _outerZone->setVisible(false);
    addChild(_outerZone);
    // Measured now, while the frame still has its natural size, since layOutPlayField() stretches
    // it later. A frame of 200 by 120 gives 50 and 30.
    _outerZoneA = WARNING_CUT * _outerZone->width();
    _outerZoneB = WARNING_CUT * _outerZone->height();
}

// Needs a non-null _assetMng, which initialize() has checked before the call. The parts receive
// pieces already on this screen, looked up by path, and their own section of the logic settings.
void Level1View::initPlayParts() {
    const double s = resolutionMatcher->scaleXY();
    MissileMaterials::init(s);
    _missileViewFactory->init(_assetMng->getTextures("bubbles"), MISSILE_POOL_SIZE);

    _animationLevelClear->init(child("levelClearUp"), child("levelClearDown"), {});
    _animationBomb->init({child("background.hill0"), child("background.hill1"), child("background.hill2")},
                         childAs<platform::MovieClip>("explosion"), s, logicChild("bomb"));
    _animationRadius->init(self(), s, logicChild("radius"));
    _animationRainbow->init();
    _animationEnterOnWheel->init();

    _mistakesManager->init(childAs<platform::MovieClip>("hud.marbleSlots.mistakesMc"), logicChild("mistakes"));
    _scoreManager->init(childAs<platform::TextField>("hud.scoreItem.scoreTxt"), logicChild("score"));
    _cannonManager->init(self(), nullptr, logicChild("cannon"));
    _achievementUnlockedManager->init(childAs<platform::DisplayObjectContainer>("achievementUnlocked"));
    _interactionManager->init(self(), logicChild("interaction"));
}

void Level1View::layOutPlayField() {
    const double w = AppSettings::SCREEN_WIDTH;
    const double h = AppSettings::SCREEN_HEIGHT;
    const double s = resolutionMatcher->scaleXY();
    const double top = _interactionManager->spacePositionY();
    // The middle of the area below the HUD, not of the whole screen: with a height of 600 and a
    // top of 100, y is 100 + 250 = 350.
    _centerPt = {w / 2, top + (h - top) / 2};

    const auto particleTexture = _assetMng->getTexture(PARTICLE_TEXTURE);
    const platform::ParticleSystem::Random random = [] { return RandomSource::global().next(); };
    auto particles = [&](const char* name) {
        const auto document = _assetMng->getXml(name);
        // A missing definition is logged and replaced by a default configuration, so both missile
        // animations still receive a particle system.
        const platform::ParticleConfig config =
            document ? platform::ParticleConfigReader::read(*document, name,
                                                            [this](const std::string& line) { logger().error(line); })
                     : platform::ParticleConfig{};
        if (!document) logger().error(std::string("initialize() no particle definition '") + name + "'");
        return platform::ParticleSystem::create(config, particleTexture, random);
    };
    _missileTailAnimation->init(self(), particles(TAIL_PARTICLES));
    _missileDyingAnimation->init(self(), particles(DYING_PARTICLES));

    const auto safeZone = child("safeZone");
    if (safeZone) safeZone->setPosition(static_cast<float>(_centerPt.x), static_cast<float>(_centerPt.y));
    if (_outerZone) {
        // The frame reaches beyond the play field by shares of its natural size. With 50 and 30
        // from above, a top of 100 and a height of 600, it is 50 wider than the screen and starts
        // at x = -25, and it runs from y = 94 over 520 down to 614: 6 above the field and 14 below
        // it.
        _outerZone->setWidth(static_cast<float>(w + _outerZoneA));
        _outerZone->setHeight(static_cast<float>(h - top + _outerZoneB / 1.5));
        _outerZone->setPosition(static_cast<float>(-_outerZoneA / 2), static_cast<float>(top - _outerZoneB / 5));
        // Puts the frame just above the bottommost child, or at 0 when it is the only one. The
        // frame is a child itself by now, so the count is at least 1 and the subtraction cannot
        // wrap.
        setChildIndex(*_outerZone, std::min<size_t>(1, numChildren() - 1));
    }
    // Without a safe zone the radius passed is 0. The rectangle is narrowed by s on both sides, so
    // a width of 400 and an s of 2 give x from 2 to 398, and it reaches the bottom of the screen.
    _outChecker->init(_centerPt, safeZone ? safeZone->width() / 2 : 0, {s, top, w - 2 * s, h - top}, _outerZone);

    const double finger = _cannonManager->fingerMinPositionY();
    // Spans from the cannon's lowest finger position to s above the bottom edge, with the same
    // side margins as the field.
    _tutorial->init(self(), logicChild("tutorial"), {s, finger, w - 2 * s, h - finger - s});

    if (const auto background = childAs<platform::DisplayObjectContainer>("background")) {
        _cloudsMover->initialize(*background, logicChild("cloudsMover"), w);
    }
}

// Replaces the current wave: the old one is destroyed before the new one is built, so two never
// share the screen's parts. By default the new wave also starts, as after a level clear.
void Level1View::makeRound(bool start) {
    if (_currentRound) _currentRound->destroy();
    _currentRound.reset();
    auto round = std::make_shared<Round>(*_injector);
    // The wave is the current one before its set-up can report a failure.
    _currentRound = round;
    round->init(self(), _centerPt, [this](const std::string& evType) { onRoundCallback(evType); });
    if (!start) return;
    // The start waits for the clock instead of running inside the caller, which may be the
    // level-clear animation's own callback. By then the wave may have been replaced or the screen
    // marked as failed, so the weak pointer and both conditions are checked again.
    _clock->delayCall(
        [this, weak = std::weak_ptr<IRound>(round)] {
            const auto wave = weak.lock();
            if (wave && wave == _currentRound && !_isError) wave->start();
        },
        0);
}

void Level1View::start() {
    MenuViewBase::start();
    // After a failed set-up the clouds, buttons, adverts and first wave are all left alone.
    if (_isError) return;
    _clock->add(_cloudsMover);
    _clock->add(_achievementUnlockedManager);
    setButtonsInteraction(true);
    adverts->show(AdvertsTypes::IN_GAME);
    // Posted through the clock, so the first wave begins only after start() has returned.
    _clock->delayCall([this] { onRoundCallback(RoundEventType::START); }, 0);
}

void Level1View::onRoundCallback(const std::string& evType) {
    if (evType == RoundEventType::START) {
        playRandom(LEVEL_START_SOUND_IDS);
        if (_currentRound) _currentRound->start();
    } else if (evType == RoundEventType::END) {
        onRoundEnd();
    } else if (evType == RoundEventType::WRONG) {
        onRoundWrong();
    } else if (evType == RoundEventType::ERROR) {
        // A failed wave is only reported here; leaving the screen is up to the listener.
        dispatchViewEvent(Level1ViewEvent::FORCE_EXIT);
    } else {
        throw KelvornError(KelvornError::DEFAULT,
                           logger().name() + ", onRoundCallback() evType '" + evType + "' unmanaged!!!");
    }
}

void Level1View::onRoundEnd() {
    if (_currentRound) _currentRound->sleep(false);
    // Draws again until the group differs from the last one, so two clears in a row never use the
    // same kind of voice. After group 1 the next is 0 or 2; the first clear may take any, as the
    // last group starts at -1.
    int32_t group = MathHelpers::randomInt(0, 2);
    while (group == _lastLevelClearGroup) group = MathHelpers::randomInt(0, 2);
    _lastLevelClearGroup = group;
    playRandom(*ALL_LEVEL_CLEAR_SOUND_IDS[static_cast<size_t>(group)]);
    _clock->add(_animationLevelClear);
    // The next wave is created only when the animation reports its end, so the pause between waves
    // lasts as long as the banners.
    _animationLevelClear->start([this] { makeRound(); });
}

void Level1View::onRoundWrong() {
    // Set before anything else, so that an enable() during the delay below does not give the
    // buttons and touches back.
    _isLost = true;
    if (_currentRound) _currentRound->sleep(false);
    setButtonsInteraction(false);
    setTouchable(false);
    // Stored before the game-over event goes out, replacing the 0 that initialize() put there.
    appData->setCurrentPlayerScore(_scoreManager->score());
    soundManager->play({GAME_OVER_SOUND});
    // The screen is asked for while the sound is still playing: a length of 3 gives a delay of
    // 1.98.
    _clock->delayCall([this] { dispatchViewEvent(Level1ViewEvent::SHOW_GAMEOVER_MENU); },
                      GAME_OVER_DELAY_FACTOR * soundManager->getSoundLength(GAME_OVER_SOUND));
}

void Level1View::playRandom(const std::vector<std::string>& ids) {
    // The list must not be empty: size() is unsigned, so subtracting 1 from 0 would wrap to a huge
    // index.
    const int32_t index = MathHelpers::randomInt(0, static_cast<double>(ids.size() - 1));
    soundManager->play({ids[static_cast<size_t>(index)]});
}

void Level1View::disable() {
    MenuViewBase::disable();
    setButtonsInteraction(false);
    // Pairs with wakeup(true) in enable(); both pass true, while the end of a wave passes false.
    if (_currentRound) _currentRound->sleep(true);
}

void Level1View::enable() {
    MenuViewBase::enable();
    if (_isLost) {
        setTouchable(false);
    } else {
        setButtonsInteraction(true);
    }
    if (_currentRound) _currentRound->wakeup(true);
}

void Level1View::setButtonsInteraction(bool enable) {
    for (const auto& button : _buttons) button->setInteraction(enable);
}

void Level1View::setSoundButton(bool soundOn) {
    if (!_soundButton) return;
    if (soundOn) {
        _soundButton->setFrames(1, 0);
    } else {
        _soundButton->setFrames(3, 2);
    }
}

void Level1View::onBtnTriggered(const std::string& btnName) {
    soundManager->play({BUTTON_SOUND});
    // The listener supplies the button's own name while the constants are full paths, so each path
    // is reduced before comparing. The event sent on carries the full path.
    if (btnName == Helpers::getRealName(BTN_NAME_EXIT)) {
        // Exit switches the buttons off before the event goes out, so a second tap cannot follow
        // it. The sound button leaves the game running.
        disable();
        dispatchViewEvent(Level1ViewEvent::CLICK_BTN, BTN_NAME_EXIT);
    } else if (btnName == Helpers::getRealName(BTN_NAME_SOUND)) {
        dispatchViewEvent(Level1ViewEvent::CLICK_BTN, BTN_NAME_SOUND);
    } else {
        throw KelvornError(KelvornError::DEFAULT,
                           logger().name() + ", onBtnTriggered() btnName '" + btnName + "' unmanaged!!!");
    }
}

void Level1View::dispatchViewEvent(const char* type, const std::string& name) {
    // The listener is copied before the call, because handling the event may dispose of this view
    // or replace the listener, which would destroy the function while it runs.
    if (const ViewListener listener = _viewListener) listener(Level1ViewEvent::createEventWith(type, name));
}

// Takes the screen apart in dependency order: buttons first, then the parts come off the clock,
// then they are destroyed, and only then are the pointers dropped, since the earlier steps still
// need them. The base class goes last because its clock is used here.
void Level1View::dispose() {
    for (const auto& button : _buttons) button->destroy();
    _buttons.clear();
    _soundButton.reset();
    if (_cloudsMover) {
        _clock->remove(_cloudsMover);
        _cloudsMover->destroy();
    }
    _clock->remove(_achievementUnlockedManager);
    if (_animationLevelClear) _clock->remove(_animationLevelClear);
    // Null entries are skipped: there may be no current wave, for instance after a set-up without
    // assets.
    for (IDestroyable* part : std::initializer_list<IDestroyable*>{
             _missileViewFactory.get(), _graphManager.get(), _animationLevelClear.get(), _animationBomb.get(),
             _animationRadius.get(), _animationRainbow.get(), _currentRound.get(), _tutorial.get()}) {
        if (part) part->destroy();
    }
    _currentRound.reset();
    if (adverts) adverts->hide();
    _viewListener = nullptr;
    dropParts();
    MenuViewBase::dispose();
}

void Level1View::dropParts() {
    // The parts are the app's and keep the screen they were set up on until the next game; this
    // screen lets go of them so that nothing holds it in a ring.
    _injector = nullptr;
    _cloudsMover.reset();
    _animationLevelClear.reset();
    _missileViewFactory.reset();
    _graphManager.reset();
    _animationBomb.reset();
    _animationRadius.reset();
    _animationRainbow.reset();
    _mistakesManager.reset();
    _scoreManager.reset();
    _cannonManager.reset();
    _achievementUnlockedManager.reset();
    _interactionManager.reset();
    _missileTailAnimation.reset();
    _missileDyingAnimation.reset();
    _animationEnterOnWheel.reset();
    _outChecker.reset();
    _tutorial.reset();
    _outerZone.reset();
}

}  // namespace quintavo
