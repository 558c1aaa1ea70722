#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/menus/view/base/MenuViewBase.hpp"

namespace quintavo {

class IAnimationHandler;
class MenuButtons;

// The exit window, shown over the game screen: its exit and cancel buttons play the outro, and
// then it sends ExitLevelMenuViewEvent with the path of the button tapped last.
class ExitLevelMenuView final : public MenuViewBase {
public:
    static constexpr const char* BTN_NAME_EXIT = "exitWindow.exitBtn";
    static constexpr const char* BTN_NAME_CANCEL = "exitWindow.cancelBtn";

    ExitLevelMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~ExitLevelMenuView() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    void enable() override;
    void dispose() override;

protected:
    void start() override;

private:
    void onIntroComplete();
    void onBtnTriggered(const std::string& name);

    std::shared_ptr<IAnimationHandler> animationHandler;
    std::unique_ptr<MenuButtons> _buttons;
    // The path of the button whose outro is running; its event goes out when the outro ends.
    std::optional<std::string> _pathToSend;
};

}  // namespace quintavo
