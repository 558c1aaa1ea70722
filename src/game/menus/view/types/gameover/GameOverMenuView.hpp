#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/menus/view/base/MenuViewBase.hpp"

namespace quintavo {

class IAnimationHandler;
class ICloudsMover;
class MenuButtons;
class ScoreTextAnimation;

// The screen after a lost game: it stores a new best score at once, counts the game's score up,
// marks a new best with an endless animation and a voice, offers to share a new best, shows the
// "game over" banner, and leads to the main menu or a new game. It sends GameOverMenuViewEvent
// with the name of the button tapped.
class GameOverMenuView final : public MenuViewBase {
public:
    static constexpr const char* BTN_NAME_REPLAY = "replayBtn";
    static constexpr const char* BTN_NAME_MENU = "menuBtn";
    static constexpr const char* BTN_NAME_FACEBOOK = "facebook2Btn";
    static constexpr const char* BTN_NAME_TWITTER = "twitter2Btn";
    static constexpr const char* NEW_HIGH_SCORE = "newHighScore";
    static constexpr const char* SHARE_CAPTION = "info2Bottom";
    static constexpr const char* SCORE_PART = "scoreBoard.scoreGameOverTxt";
    static constexpr const char* BANNER = "game over";
    // Share of its height by which the score part moves down when no share button shows.
    static constexpr float SCORE_PART_DROP = 0.33f;

    GameOverMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~GameOverMenuView() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    void enable() override;
    void dispose() override;

    bool isNewHighScore() const { return _isNewHighScore; }
    const std::shared_ptr<ScoreTextAnimation>& countUp() const { return _countUp; }
    // The voice number of the latest new best of the run (1 to 3), none before the first.
    static std::optional<int> lastVoiceNumber();

protected:
    void start() override;

private:
    void decideNewHighScore(double gameScore);
    void showShareParts();
    void onIntroComplete();
    void playNewHighScore();
    void loopNewHighScore(bool scaleUp);
    void onBtnTriggered(const std::string& name);

    std::shared_ptr<IAnimationHandler> animationHandler;
    std::shared_ptr<ICloudsMover> cloudsMover;
    std::unique_ptr<MenuButtons> _buttons;
    std::shared_ptr<ScoreTextAnimation> _countUp;
    bool _isNewHighScore = false;
};

}  // namespace quintavo
