#pragma once

#include <memory>
#include <string>

#include "game/menus/view/base/MenuViewBase.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class IAnimationHandler;
namespace platform {
class TouchEvent;
}

// The about screen, shown over the main menu: after its intro any tap plays the outro, and then it
// sends AboutMenuViewEvent with BG. It plays no sound.
class AboutMenuView final : public MenuViewBase {
public:
    static constexpr const char* BG = "bg";

    AboutMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng);
    ~AboutMenuView() override;

    void inject(platform::Injector& injector) override;
    void initialize() override;
    void disable() override;
    void enable() override;
    void dispose() override;

protected:
    void start() override;

private:
    void listenToTaps(bool listen);
    void onTouch(const platform::TouchEvent& event);

    std::shared_ptr<IAnimationHandler> animationHandler;
    platform::ListenerId _touchListener = 0;
};

}  // namespace quintavo
