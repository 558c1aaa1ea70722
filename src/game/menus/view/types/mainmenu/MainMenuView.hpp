#pragma once

#include <memory>
#include <string>

#include "game/menus/view/base/MenuViewBase.hpp"

namespace quintavo {

class ButtonHandler;
class IAnimationHandler;
class ICloudsMover;
class MenuButtons;

// The main menu: play, achievements, about, sound on or off and the two social buttons over the
// drifting clouds, with an intro and the ambiance sound. It sends MainMenuViewEvent with the name
// of the button tapped; its mediator decides what follows.
class MainMenuView final : public MenuViewBase {
public:
    static constexpr const char* BTN_NAME_PLAY = "playBtn";
    static constexpr const char* BTN_NAME_ACHIEVEMENTS = "achievementsBtn";
    static constexpr const char* BTN_NAME_ABOUT = "aboutBtn";
    static constexpr const char* BTN_NAME_SOUND = "soundBtn";
    static constexpr const char* BTN_NAME_FACEBOOK = "facebookBtn";
    static constexpr const char* BTN_NAME_TWITTER = "twitterBtn";

    MainMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~MainMenuView() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    void enable() override;
    void dispose() override;

    // The sound button's frames: over 1 and out 0 while the sound is on, 3 and 2 while muted.
    void setSoundButton(bool soundOn);

protected:
    void start() override;

private:
    void onIntroComplete();
    void onBtnTriggered(const std::string& name);

    std::shared_ptr<ICloudsMover> cloudsMover;
    std::shared_ptr<IAnimationHandler> animationHandler;
    std::unique_ptr<MenuButtons> _buttons;
    std::shared_ptr<ButtonHandler> _soundButton;
};

}  // namespace quintavo
