#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/base/MenuViewBase.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class ButtonPulseHandler;
class IAnimationHandler;
class ICloudsMover;

// PLACEHOLDER for the screens that are still to be built (the main menu, about, achievements,
// game-over and exit screens, and the game screen): it builds the screen's children from the layout
// file, plays its "intro" (and "outro" before leaving where the screen has one), drifts its clouds,
// and arms the buttons that lead to the other screens, so that every screen can be reached. The
// game screen's stand-in says that the game comes later, and a tap on it outside its exit button
// stands for a lost game. The real screens replace their rows in the screen map one by one.
class PlaceholderMenuView final : public MenuViewBase {
public:
    // Where one of the screen's buttons leads: the button's path ("" for a tap anywhere on the
    // screen), the MenuEvent type and the screen id it carries, and whether the outro runs first.
    struct Exit {
        const char* button;
        const char* eventType;
        const char* screen;
        bool afterOutro;
    };
    using Navigate = std::function<void(const std::string& eventType, const std::string& screen)>;

    static constexpr const char* NOTE_NAME = "placeholderNote";
    static constexpr const char* OVERLAY_NAME = "overlay";

    PlaceholderMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~PlaceholderMenuView() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    void enable() override;
    void dispose() override;

    // Called when a button's navigation is due (after the outro, if any).
    void setNavigate(Navigate navigate) { _navigate = std::move(navigate); }
    // The exits of a screen id (empty for an unknown one).
    static const std::vector<Exit>& exitsOf(const std::string& id);

protected:
    void start() override;

private:
    struct Button {
        Exit exit;
        std::shared_ptr<ButtonPulseHandler> handler;
    };

    void addOverlay();
    void addNote();
    void onIntroComplete();
    void armButtons(bool armed);
    void leaveBy(const Exit& exit);
    void onScreenTouch(platform::Event& event);

    std::shared_ptr<IAnimationHandler> _animations;
    std::shared_ptr<ICloudsMover> _clouds;
    std::vector<Button> _buttons;
    const Exit* _screenTapExit = nullptr;
    platform::ListenerId _screenTouchListener = 0;
    Navigate _navigate;
    bool _introComplete = false;
    bool _leaving = false;
};

}  // namespace quintavo
