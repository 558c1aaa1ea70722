#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/base/MenuViewBase.hpp"
#include "platform/geom/Point.hpp"

namespace quintavo {

class ButtonHandler;
class IAchievementUnlockedManager;
class IAnimationBomb;
class IAnimationEnterOnWheel;
class IAnimationLevelClear;
class IAnimationRadius;
class IAnimationRainbow;
class ICannonManager;
class ICloudsMover;
class IGraphManager;
class IInteractionManager;
class IMissileDyingAnimation;
class IMissileTailAnimation;
class IMissileViewFactory;
class IMistakesManager;
class IOutChecker;
class IRound;
class IScoreManager;
class ITutorialLevel;
class Level1ViewEvent;

namespace platform {
class Injector;
class Scale9Image;
}  // namespace platform

// The game screen: at each game it sets up every part of the play on itself and lays out the play
// field, then hosts one wave at a time, answers each wave's outcome (the next wave after the
// level-clear banners, the game over, a forced exit), and runs the HUD's exit and sound buttons.
class Level1View final : public MenuViewBase {
public:
    static constexpr const char* BTN_NAME_EXIT = "hud.exitLevelBtn";
    static constexpr const char* BTN_NAME_SOUND = "hud.sound2Btn";
    static inline const std::vector<std::string> LEVEL_CLEAR_SOUND_IDS0{"voice_awesome1", "voice_awesome2",
                                                                        "voice_awesome3"};
    static inline const std::vector<std::string> LEVEL_CLEAR_SOUND_IDS1{"voice_great1", "voice_great2"};
    static inline const std::vector<std::string> LEVEL_CLEAR_SOUND_IDS2{"voice_keepGoing1", "voice_keepGoing2",
                                                                        "voice_keepGoing3", "voice_keepGoing4"};
    static inline const std::array<const std::vector<std::string>*, 3> ALL_LEVEL_CLEAR_SOUND_IDS{
        &LEVEL_CLEAR_SOUND_IDS0, &LEVEL_CLEAR_SOUND_IDS1, &LEVEL_CLEAR_SOUND_IDS2};
    static inline const std::vector<std::string> LEVEL_START_SOUND_IDS{"voice_go1", "voice_go2", "voice_start"};
    static constexpr const char* GAME_OVER_SOUND = "gameOver";
    static constexpr const char* BUTTON_SOUND = "buttonClick";
    // Of the game-over sound's length, when the game-over screen is asked for.
    static constexpr double GAME_OVER_DELAY_FACTOR = 0.66;
    static constexpr int32_t MISSILE_POOL_SIZE = 9;
    static constexpr double WARNING_CUT = 0.25;

    using ViewListener = std::function<void(const Level1ViewEvent& event)>;

    Level1View(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~Level1View() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    // Once the game is lost, enabling gives the wave its tick back but not the HUD or the screen's
    // touches: the game-over screen is on its way.
    void enable() override;
    // Sound on: frames 1 (pressed) and 0; off: 3 and 2.
    void setSoundButton(bool soundOn);
    void markAsError() { _isError = true; }
    void dispose() override;

    // The mediator's listener for the view's events; null stops listening.
    void setViewListener(ViewListener listener) { _viewListener = std::move(listener); }

    // For the screen manager's back key and the tests.
    bool isLost() const { return _isLost; }
    const std::shared_ptr<IRound>& currentRound() const { return _currentRound; }
    platform::Point centerPt() const { return _centerPt; }
    int32_t lastLevelClearGroup() const { return _lastLevelClearGroup; }

    // The outcome of the current wave, or the start the screen posts to itself.
    void onRoundCallback(const std::string& evType);

protected:
    void start() override;

private:
    void createButtons();
    void createWarningFrame();
    void initPlayParts();
    void layOutPlayField();
    void makeRound(bool start = true);
    void onRoundEnd();
    void onRoundWrong();
    void playRandom(const std::vector<std::string>& ids);
    void setButtonsInteraction(bool enable);
    void onBtnTriggered(const std::string& btnName);
    void dispatchViewEvent(const char* type, const std::string& name = "");
    std::shared_ptr<platform::DisplayObjectContainer> self();
    void dropParts();

    platform::Injector* _injector = nullptr;
    std::shared_ptr<ICloudsMover> _cloudsMover;
    std::shared_ptr<IAnimationLevelClear> _animationLevelClear;
    std::shared_ptr<IMissileViewFactory> _missileViewFactory;
    std::shared_ptr<IGraphManager> _graphManager;
    std::shared_ptr<IAnimationBomb> _animationBomb;
    std::shared_ptr<IAnimationRadius> _animationRadius;
    std::shared_ptr<IAnimationRainbow> _animationRainbow;
    std::shared_ptr<IMistakesManager> _mistakesManager;
    std::shared_ptr<IScoreManager> _scoreManager;
    std::shared_ptr<ICannonManager> _cannonManager;
    std::shared_ptr<IAchievementUnlockedManager> _achievementUnlockedManager;
    std::shared_ptr<IInteractionManager> _interactionManager;
    std::shared_ptr<IMissileTailAnimation> _missileTailAnimation;
    std::shared_ptr<IMissileDyingAnimation> _missileDyingAnimation;
    std::shared_ptr<IAnimationEnterOnWheel> _animationEnterOnWheel;
    std::shared_ptr<IOutChecker> _outChecker;
    std::shared_ptr<ITutorialLevel> _tutorial;

    std::vector<std::shared_ptr<ButtonHandler>> _buttons;
    std::shared_ptr<ButtonHandler> _soundButton;
    std::shared_ptr<platform::Scale9Image> _outerZone;
    double _outerZoneA = 0;
    double _outerZoneB = 0;
    std::shared_ptr<IRound> _currentRound;
    platform::Point _centerPt;
    int32_t _lastLevelClearGroup = -1;
    bool _isError = false;
    bool _isLost = false;
    ViewListener _viewListener;
};

}  // namespace quintavo
