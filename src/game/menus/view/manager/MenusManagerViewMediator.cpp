/*
 * Turns bus events and the back key into changes of the current screen and of the one stacked
 * under it. Global events drive loading, sleep and wake-up; menu events lead to show, showOnTop or
 * hideCurrent, which share two pairs of members: a view and its row, for the current and for the
 * previous screen. Both halves of a pair have to change together. A row's mediator is mapped
 * before its view joins the container and unmapped after the view has left it. The back key and
 * the delayed first screen go through the bus as well, instead of calling those methods directly.
 */
#include "game/menus/view/manager/MenusManagerViewMediator.hpp"

#include <utility>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/service/adverts/AdvertsTypes.hpp"
#include "core/service/adverts/IAdverts.hpp"
#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "errors/KelvornError.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/levels/events/LevelEvent.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/base/MenuViewBase.hpp"
#include "game/menus/view/manager/MenusManagerView.hpp"
#include "game/menus/view/types/about/AboutMenuViewMediator.hpp"
#include "game/menus/view/types/achievements/AchievementsMenuViewMediator.hpp"
#include "game/menus/view/types/exitlevel/ExitLevelMenuViewMediator.hpp"
#include "game/menus/view/types/gameover/GameOverMenuViewMediator.hpp"
#include "game/menus/view/types/mainmenu/MainMenuViewMediator.hpp"
#include "game/menus/view/types/level1/Level1View.hpp"
#include "game/menus/view/types/level1/Level1ViewMediator.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loggers/ILogger.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/injector/MediatorMap.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/runtime/MillisecondClock.hpp"

namespace quintavo {

namespace {

constexpr const char* MENUS_LOGIC_XML = "menusLogicXml";

// Each screen's row.
const std::vector<MapViewToMediator>& screenRows() {
    // Built on the first call and kept for the life of the program. The rows stay at fixed
    // addresses, which is what lets the manager hold plain pointers to them in _currentMapObj and
    // _previousMapObj.
    static const std::vector<MapViewToMediator> rows{
        MapViewToMediator::of<MainMenuView, MainMenuViewMediator>(MenuTypes::MAIN),
        MapViewToMediator::of<AboutMenuView, AboutMenuViewMediator>(MenuTypes::ABOUT),
        MapViewToMediator::of<AchievementsMenuView, AchievementsMenuViewMediator>(MenuTypes::ACHIEVEMENTS),
        MapViewToMediator::of<GameOverMenuView, GameOverMenuViewMediator>(MenuTypes::GAME_OVER),
        MapViewToMediator::of<Level1View, Level1ViewMediator>(MenuTypes::LEVEL1),
        MapViewToMediator::of<ExitLevelMenuView, ExitLevelMenuViewMediator>(MenuTypes::EXIT_LEVEL),
    };
    return rows;
}

}  // namespace

const std::vector<MapViewToMediator>& MenusManagerViewMediator::VIEW_TO_MEDIATOR_MAP() { return screenRows(); }

// Compares the id with each row's name exactly. The result points into the static list, so the
// caller may keep it and must not free it.
const MapViewToMediator* MenusManagerViewMediator::rowOf(const std::string& id) {
    for (const auto& row : VIEW_TO_MEDIATOR_MAP()) {
        if (row.name == id) return &row;
    }
    return nullptr;
}

// The base is initialised first and gets a copy of the pointer. The member then moves from the
// parameter of the same name, which is empty from that point on.
MenusManagerViewMediator::MenusManagerViewMediator(platform::Injector& injector,
                                                   std::shared_ptr<MenusManagerView> view)
    : ViewMediatorBase(injector, view),
      view(std::move(view)),
      mediatorMap(injector.get<platform::MediatorMap>()),
      soundManager(injector.get<ISoundManagerMenus>()),
      filesLoader(injector.get<IFilesLoader>()),
      tracker(injector.get<IAppTracker>()),
      appData(injector.get<IAppData>()),
      adverts(injector.get<IAdverts>()) {}

MenusManagerViewMediator::~MenusManagerViewMediator() = default;

void MenusManagerViewMediator::initialize() {
    // The container stays hidden until showMenu has put a screen into it, so the background that
    // is added after loading does not appear on its own.
    view->setVisible(false);
    const auto onGlobal = [this](const PooledEvent& event) { onGlobalEvent(event); };
    const auto onMenu = [this](const PooledEvent& event) { onMenuEvent(event); };
    for (const char* type : {GlobalEvent::LOAD_MENUS, GlobalEvent::MENUS_LOAD_COMPLETE, GlobalEvent::CONTEXT_SLEEP,
                             GlobalEvent::CONTEXT_WAKEUP}) {
        // The type is stored next to the id because destroy needs both to remove the listener.
        _busListeners.emplace_back(type, appEventDispatcher->addEventListener(type, onGlobal, _alive));
    }
    for (const char* type : {MenuEvent::SHOW, MenuEvent::SHOW_ON_TOP, MenuEvent::HIDE_CURRENT}) {
        _busListeners.emplace_back(type, appEventDispatcher->addEventListener(type, onMenu, _alive));
    }
    if (const auto nativeRoot = AppConsts::nativeRoot.lock()) {
        // The key callback captures a plain this, so it first locks a weak copy of _alive. Once
        // that token has expired, the key is reported as not consumed and this is not touched.
        const std::weak_ptr<const char> alive = _alive;
        _keyListener = nativeRoot->nativeLayer().addBackKeyListener([this, alive] {
            return alive.lock() ? onKeyboardEvent(BACK_KEY_CODE) : false;
        });
    }
}

// Without a dispatcher the event is dropped, so callers need no check of their own.
void MenusManagerViewMediator::dispatch(const PooledEvent& event) const {
    if (appEventDispatcher) appEventDispatcher->dispatchEvent(event);
}

// The four types registered with onGlobal in initialize have their branches here. A type added
// there without a branch ends in the throw.
void MenusManagerViewMediator::onGlobalEvent(const PooledEvent& event) {
    logger().debug("onGlobalEvent(" + event.type() + ")");
    const std::string& type = event.type();
    if (type == GlobalEvent::LOAD_MENUS) {
        adverts->show(AdvertsTypes::IN_GAME);
        adverts->hide();
    } else if (type == GlobalEvent::MENUS_LOAD_COMPLETE) {
        onFilesMenusLoadComplete();
    } else if (type == GlobalEvent::CONTEXT_SLEEP) {
        // With no current screen there is nothing to put to sleep, and the sound manager is left
        // alone too. The wake-up branch keeps the same rule, so the two stay symmetrical.
        if (!_currentMenuView) return;
        soundManager->sleep();
        _currentMenuView->disable();
    } else if (type == GlobalEvent::CONTEXT_WAKEUP) {
        if (!_currentMenuView) return;
        soundManager->wakeup();
        _currentMenuView->enable();
    } else {
        throw KelvornError("onGlobalEvent unmanaged for event of type " + type);
    }
}

// The order matters: _assetManager has to be fetched before fakeInjectionToMemory, which passes it
// to each view it builds, and the background has to go in before the first screen. The main menu
// is only requested at the end, through a delayed SHOW.
void MenusManagerViewMediator::onFilesMenusLoadComplete() {
    logger().debug("onFilesMenusLoadComplete");
    dispatch(MenuEvent::createEventWith(MenuEvent::REGISTER_UI_THEME));
    dispatch(MenuEvent::createEventWith(MenuEvent::REGISTER_SOUNDS));
    dispatch(MenuEvent::createEventWith(MenuEvent::INITIALIZE_IMPORTER));
    _assetManager = filesLoader->getAssetManager(GameModuleIDs::MENUS);
    view->addBg();
    // When the asset manager or the logic XML is absent, the app data is not initialised here and
    // the set-up goes on.
    if (_assetManager) {
        if (const auto logic = _assetManager->getXml(MENUS_LOGIC_XML)) appData->initializeForMenus(logic->document_element());
    }
    fakeInjectionToMemory();
    dispatch(GlobalEvent::createEventWith(GlobalEvent::GARBAGE_COLLECTION));
    if (const auto clock = injector->get<platform::PlatformServices>()->globalClock) {
        // The delayed call holds the bus weakly and does not capture this, so it neither keeps the
        // dispatcher alive nor depends on this mediator when the delay ends.
        const std::weak_ptr<IAppEventDispatcher> bus = appEventDispatcher;
        clock->delayCall(
            [bus] {
                if (const auto dispatcher = bus.lock())
                    dispatcher->dispatchEvent(MenuEvent::createEventWith(MenuEvent::SHOW, MenuTypes::MAIN));
            },
            AppSettings::DEFAULT_DELAY_IN_SECONDS);
    }
}

// Takes each row through map, build and add, remove and dispose, and unmap. Each stage has its own
// try block, so a std::exception in one neither ends the loop nor skips the unmapping. If makeView
// throws, screen stays null and the teardown is passed over; if only addChild throws, screen is
// already set and is still disposed. _currentMenuView and _currentMapObj are not touched.
void MenusManagerViewMediator::fakeInjectionToMemory() {
    const uint64_t began = platform::MillisecondClock::now();
    for (const auto& row : VIEW_TO_MEDIATOR_MAP()) {
        try {
            row.mapMediator(*mediatorMap);
        } catch (const std::exception&) {
        }
        std::shared_ptr<MenuViewBase> screen;
        try {
            screen = row.makeView(row.name, _assetManager);
            view->addChild(screen);
        } catch (const std::exception&) {
        }
        try {
            if (screen) {
                screen->removeFromParent();
                screen->dispose();
            }
        } catch (const std::exception&) {
        }
        try {
            row.unmapMediator(*mediatorMap);
        } catch (const std::exception&) {
        }
    }
    logger().warning("Total time fake load into memory classes " +
                     std::to_string(platform::MillisecondClock::now() - began) + " ms.");
}

void MenusManagerViewMediator::onMenuEvent(const PooledEvent& event) {
    logger().debug("onMenuEvent(" + event.type() + ")");
    // Null when the event is of another class. The two show branches need its name, so such an
    // event falls through to the throw, whereas HIDE_CURRENT needs no name and works without the
    // cast.
    const auto* menuEvent = dynamic_cast<const MenuEvent*>(&event);
    const std::string& type = event.type();
    if (type == MenuEvent::SHOW && menuEvent) {
        show(menuEvent->name());
    } else if (type == MenuEvent::SHOW_ON_TOP && menuEvent) {
        showOnTop(menuEvent->name());
    } else if (type == MenuEvent::HIDE_CURRENT) {
        hideCurrent();
    } else {
        throw KelvornError("onMenuEvent unmanaged for event of type " + type);
    }
}

// Leaves no older screen behind. With the level stacked under the exit window, show("main" row's
// id) first drops the window, which makes the level current again, then drops the level, and only
// then builds the new screen.
void MenusManagerViewMediator::show(const std::string& id) {
    hideCurrent();
    if (_currentMenuView) hideCurrent();  // the stacked screen it brought back
    dispatch(LevelEvent::createEventWith(LevelEvent::HIDE_CURRENT));
    dispatch(GlobalEvent::createEventWith(GlobalEvent::UNLOAD_LEVELS));
    const MapViewToMediator* row = rowOf(id);
    if (!row) throw KelvornError("onMenuEvent unmanaged menu name of " + id);
    showMenu(*row);
}

void MenusManagerViewMediator::showOnTop(const std::string& id) {
    if (!_currentMenuView || _previousMenuView) {
        logger().warning("onMenuEvent show on top of '" + id + "' refused: " +
                         (_previousMenuView ? "a screen is already stacked" : "no screen to stack on"));
        return;
    }
    // Looked up before any state moves, so an unknown id throws while the current screen is still
    // in place and enabled.
    const MapViewToMediator* row = rowOf(id);
    if (!row) throw KelvornError("onMenuEvent unmanaged menu name of " + id);
    // The current pair moves to the previous slots before showMenu fills the current ones. The
    // stacked view is only disabled: it remains a child of the container and its mediator remains
    // mapped.
    _previousMenuView = std::move(_currentMenuView);
    _previousMapObj = _currentMapObj;
    _currentMenuView.reset();
    _currentMapObj = nullptr;
    _previousMenuView->disable();
    dispatch(LevelEvent::createEventWith(LevelEvent::HIDE_CURRENT));
    dispatch(GlobalEvent::createEventWith(GlobalEvent::UNLOAD_LEVELS));
    showMenu(*row);
}

// Takes the current screen down and, when one is stacked, makes that one current. The exchange
// empties _currentMenuView before the teardown begins, so code that runs during it sees no current
// screen. With nothing shown and nothing stacked, the call just hides the container.
void MenusManagerViewMediator::hideCurrent() {
    // Held for the call: a screen hidden from inside one of its own handlers outlives the handler.
    if (const std::shared_ptr<MenuViewBase> leaving = std::exchange(_currentMenuView, nullptr)) {
        // Reported before the row pointer is cleared below, because the tracked name comes from
        // the row whenever there is one.
        if (tracker) tracker->exitMenu(_currentMapObj ? _currentMapObj->name : leaving->ID(), leaving->elapsedTime());
        leaving->removeFromParent();
        leaving->dispose();
    }
    if (_currentMapObj) {
        _currentMapObj->unmapMediator(*mediatorMap);
        _currentMapObj = nullptr;
    }
    view->setVisible(false);
    if (_previousMenuView) {
        // The stacked view never left the container, so moving the pair back and enabling it is
        // enough; no view or mediator is built again.
        _currentMenuView = std::move(_previousMenuView);
        _currentMapObj = _previousMapObj;
        _previousMenuView.reset();
        _previousMapObj = nullptr;
        _currentMenuView->enable();
        view->setVisible(true);
    }
}

// Keeps the address of the row, so the argument must be an element of the static list and never a
// temporary.
void MenusManagerViewMediator::showMenu(const MapViewToMediator& row) {
    const uint64_t began = platform::MillisecondClock::now();
    // The mapping comes before addChild because adding the view can already run its mediator's
    // initialize. The current view and row are set before it too, so a navigation started from
    // there finds this screen as the current one.
    row.mapMediator(*mediatorMap);
    _currentMenuView = row.makeView(row.name, _assetManager);
    _currentMapObj = &row;
    tracker->enterMenu(row.name);
    const auto shown = _currentMenuView;  // the mediator's initialize may already navigate
    // A hide during this call empties _currentMenuView; the local pointer keeps the view alive
    // until showMenu returns.
    view->addChild(shown);
    view->setVisible(true);
    logger().debug("Total time MenuEvent.SHOW on menu '" + row.name + "' in " +
                   std::to_string(platform::MillisecondClock::now() - began) + " ms.");
    if (row.name != MenuTypes::LEVEL1) dispatch(GlobalEvent::createEventWith(GlobalEvent::GARBAGE_COLLECTION));
    if (const auto clock = injector->get<platform::PlatformServices>()->globalClock) {
        const std::weak_ptr<IAppEventDispatcher> bus = appEventDispatcher;
        clock->delayCall(
            [bus] {
                if (const auto dispatcher = bus.lock())
                    dispatcher->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::HIDE));
            },
            0);
    }
}

// False leaves the key unconsumed: for other keys, after destroy, and on the main menu. Elsewhere
// the result is true even when nothing is dispatched, as on the game-over screen or with no
// current screen, where the name is empty and matches no branch. From the level, a first press
// stacks the exit window and a second one sends HIDE_CURRENT, which brings the level back.
bool MenusManagerViewMediator::onKeyboardEvent(int keyCode) {
    if (keyCode != BACK_KEY_CODE || _destroyed) return false;
    const std::string current = _currentMapObj ? _currentMapObj->name : std::string();
    logger().debug("onKeyboardEvent back key on '" + current + "'");
    if (current == MenuTypes::MAIN) return false;
    if (current == MenuTypes::ABOUT || current == MenuTypes::ACHIEVEMENTS || current == MenuTypes::EXIT_LEVEL) {
        dispatch(MenuEvent::createEventWith(MenuEvent::HIDE_CURRENT));
    } else if (current == MenuTypes::LEVEL1) {
        // A lost game is on its way to the game-over screen; the exit window would skip it.
        const auto game = std::dynamic_pointer_cast<Level1View>(_currentMenuView);
        // If the cast fails, the game counts as not lost and the exit window opens.
        if (!game || !game->isLost()) dispatch(MenuEvent::createEventWith(MenuEvent::SHOW_ON_TOP, MenuTypes::EXIT_LEVEL));
    }
    return true;
}

void MenusManagerViewMediator::destroy() {
    if (_destroyed) return;
    // Set before the teardown, so a destroy call made from inside it returns at once and the back
    // key is no longer consumed.
    _destroyed = true;
    hideCurrent();
    dispatch(GlobalEvent::createEventWith(GlobalEvent::UNLOAD_MENUS));
    for (const auto& [type, id] : _busListeners) {
        if (appEventDispatcher) appEventDispatcher->removeEventListener(type, id);
    }
    _busListeners.clear();
    if (const auto nativeRoot = AppConsts::nativeRoot.lock()) nativeRoot->nativeLayer().removeBackKeyListener(_keyListener);
    _keyListener = 0;
    // The base comes last, after the steps that still use the inherited dispatcher.
    ViewMediatorBase::destroy();
}

}  // namespace quintavo
