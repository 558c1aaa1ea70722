#pragma once

#include <memory>
#include <string>

#include "game/menus/view/base/MenuViewBase.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class IAnimationHandler;
class ICloudsMover;
class IGameUiTheme;
class MenuButtons;
namespace platform {
class ScrollList;
}

// The achievements screen, shown over the main menu: the stored best score with its share
// buttons, and a scrolling list with one row per achievement in the model's order. Its menu button
// plays the outro; the social rows' buttons open the game's pages. It sends
// AchievementsMenuViewEvent with the button's path or the achievement's id.
class AchievementsMenuView final : public MenuViewBase {
public:
    static constexpr const char* BTN_NAME_MENU = "menu2Btn";
    static constexpr const char* BTN_NAME_FACEBOOK = "highestScore.facebook3Btn";
    static constexpr const char* BTN_NAME_TWITTER = "highestScore.twitter3Btn";
    static constexpr const char* ACHIEVEMENT_NAME_FACEBOOK = "facebook_friend";
    static constexpr const char* ACHIEVEMENT_NAME_TWITTER = "twitter_follower";
    static constexpr const char* HEADER = "highestScore";
    static constexpr const char* BEST_SCORE_TEXT = "highestScore.achievementsHighScoreTxt";
    static constexpr const char* BOTTOM_OVERLAY = "achievementsBottomOverlay";
    static constexpr const char* ROW_CHILD = "achievementData";

    AchievementsMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~AchievementsMenuView() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    void enable() override;
    void dispose() override;

    // Closes the screen as the menu button does, without the outro (after a social row's tap).
    void closeWithoutOutro();
    const std::shared_ptr<platform::ScrollList>& list() const { return _list; }

protected:
    void start() override;

private:
    void hideUnsupportedShareButtons();
    void showBestScore();
    void makeList();
    void setArmed(bool armed);
    void onIntroComplete();
    void onBtnTriggered(const std::string& name);
    void onRowTriggered(platform::Event& event);
    void sendClick(const std::string& name);

    std::shared_ptr<IAnimationHandler> animationHandler;
    std::shared_ptr<ICloudsMover> cloudsMover;
    std::shared_ptr<IGameUiTheme> uiTheme;
    std::unique_ptr<MenuButtons> _buttons;
    std::shared_ptr<platform::ScrollList> _list;
    platform::ListenerId _rowListener = 0;
};

}  // namespace quintavo
