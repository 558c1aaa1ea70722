#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MapViewToMediator.hpp"
#include "game/base/view/ViewMediatorBase.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class IAdverts;
class IAppAssetManager;
class IAppData;
class IAppTracker;
class IFilesLoader;
class ISoundManagerMenus;
class MenuViewBase;
class MenusManagerView;
class PooledEvent;
namespace platform {
class MediatorMap;
}

// The screen manager. When the menus module has loaded it sets the module up (UI theme, sounds,
// importer, app data), builds and tears down every screen once and shows the main menu 0.1 s later.
// From then on it answers "MenuEvent__show", "MenuEvent__show_on_top" and "MenuEvent__hide_current",
// keeps at most one screen stacked under the current one, handles the back key per screen and puts
// the current screen to sleep and wakes it with the app.
//
// Refusals of ours: a "show on top" while a screen is already stacked, or with no current screen,
// is refused with a WARNING and changes nothing, so the game screen is never under two exit windows
// and every screen in the view is current or stacked.
class MenusManagerViewMediator final : public ViewMediatorBase {
public:
    static constexpr int BACK_KEY_CODE = 16777238;

    // The screens by id: one row per screen.
    static const std::vector<MapViewToMediator>& VIEW_TO_MEDIATOR_MAP();
    // The row of the id, or null.
    static const MapViewToMediator* rowOf(const std::string& id);

    MenusManagerViewMediator(platform::Injector& injector, std::shared_ptr<MenusManagerView> view);
    ~MenusManagerViewMediator() override;

    void initialize() override;
    // Hides the current screen, posts "GlobalEvent__unload_menus", stops listening.
    void destroy() override;

    // What the screen manager shows: the current screen and the one stacked under it, or null.
    const std::shared_ptr<MenuViewBase>& currentMenuView() const { return _currentMenuView; }
    const std::shared_ptr<MenuViewBase>& previousMenuView() const { return _previousMenuView; }

    void onGlobalEvent(const PooledEvent& event);
    void onMenuEvent(const PooledEvent& event);
    // True when the key was consumed.
    bool onKeyboardEvent(int keyCode);
    // Builds and tears down every screen of the map once, without showing one (part of the set-up).
    void fakeInjectionToMemory();

private:
    void onFilesMenusLoadComplete();
    void showMenu(const MapViewToMediator& row);
    void show(const std::string& id);
    void showOnTop(const std::string& id);
    void hideCurrent();
    void onBackKey();
    void dispatch(const PooledEvent& event) const;

    std::shared_ptr<MenusManagerView> view;
    std::shared_ptr<platform::MediatorMap> mediatorMap;
    std::shared_ptr<ISoundManagerMenus> soundManager;
    std::shared_ptr<IFilesLoader> filesLoader;
    std::shared_ptr<IAppTracker> tracker;
    std::shared_ptr<IAppData> appData;
    std::shared_ptr<IAdverts> adverts;

    std::shared_ptr<IAppAssetManager> _assetManager;
    std::shared_ptr<MenuViewBase> _currentMenuView;
    const MapViewToMediator* _currentMapObj = nullptr;
    std::shared_ptr<MenuViewBase> _previousMenuView;
    const MapViewToMediator* _previousMapObj = nullptr;

    std::vector<std::pair<std::string, platform::ListenerId>> _busListeners;
    platform::ListenerId _keyListener = 0;
    bool _destroyed = false;
};

}  // namespace quintavo
