#include "AppConfig.hpp"

#include "AppConsts.hpp"
#include "core/events/AppCommandMap.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/types/level1/animations/AnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/cannon/CannonManager.hpp"
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "game/menus/view/types/level1/interaction/InteractionManager.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"
#include "game/menus/view/types/level1/out/OutChecker.hpp"
#include "game/menus/view/types/level1/score/ScoreManager.hpp"
#include "game/menus/view/types/level1/tutorial/ITutorialLevel.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"

namespace quintavo {
namespace {

using platform::Injector;
using platform::Lifetime;
using Row = AppConfig::InjectorRow;

enum class Made { OnFirstRequest, AtOnce };
enum class Unmap { Keeps, Destroys };

// A service whose implementation is still to be built.
Row placeholder(const char* interfaceName, const char* implementationName, Lifetime lifetime,
                Unmap unmap = Unmap::Keeps) {
    return Row{interfaceName, implementationName, lifetime, false, unmap == Unmap::Destroys, nullptr, {}, {}};
}

template <class I>
Row single(const char* interfaceName, const char* implementationName, Injector::Factory<I> factory,
           Made made = Made::OnFirstRequest, Unmap unmap = Unmap::Keeps) {
    const auto onUnmap = unmap == Unmap::Destroys ? Injector::OnUnmap::Destroy : Injector::OnUnmap::Keep;
    return Row{interfaceName,
               implementationName,
               Lifetime::Single,
               made == Made::AtOnce,
               unmap == Unmap::Destroys,
               &typeid(I),
               [factory, onUnmap](Injector& injector) { injector.mapSingleton<I>(factory, onUnmap); },
               [](Injector& injector) { injector.get<I>(); }};
}

template <class I>
Row perInjection(const char* interfaceName, const char* implementationName, Injector::Factory<I> factory) {
    return Row{interfaceName,
               implementationName,
               Lifetime::PerInjection,
               false,
               false,
               &typeid(I),
               [factory](Injector& injector) { injector.mapPerInjection<I>(factory); },
               [](Injector& injector) { injector.get<I>(); }};
}

AppConfig::CommandRow placeholderCommand(const char* eventType, const char* commandName, bool once = false) {
    return AppConfig::CommandRow{eventType, commandName, once, {}};
}

}  // namespace

const std::vector<AppConfig::InjectorRow>& AppConfig::injectorRows() {
    static const std::vector<InjectorRow> rows{
        single<IAppEventDispatcher>(
            "IAppEventDispatcher", "AppEventDispatcher",
            [](Injector&) { return std::make_shared<AppEventDispatcher>(); }, Made::AtOnce),
        placeholder("IResolutionMatcher", "ResolutionMatcher", Lifetime::Single),
        placeholder("ISharedData", "SharedData", Lifetime::Single),  // never requested
        placeholder("IVersionChecker", "VersionChecker", Lifetime::Single, Unmap::Destroys),
        placeholder("IFilesCleanup", "FilesCleanup", Lifetime::Single, Unmap::Destroys),
        placeholder("IMovieLoader", "MovieLoader", Lifetime::Single, Unmap::Destroys),
        placeholder("IRasterizer", "Rasterizer", Lifetime::Single, Unmap::Destroys),
        placeholder("IFilesSaver", "FilesSaver", Lifetime::Single, Unmap::Destroys),
        placeholder("IFilesLoader", "FilesLoader", Lifetime::Single),
        placeholder("IAppData", "AppData", Lifetime::Single),
        placeholder("IAchievementsData", "AchievementsData", Lifetime::Single),
        placeholder("ISoundManagerMenus", "SoundManagerMenus", Lifetime::Single),
        placeholder("IImporterMenus", "ImporterMenus", Lifetime::Single),
        placeholder("IMenusData", "MenusData", Lifetime::Single),  // never requested
        placeholder("IGameUiTheme", "GameUiTheme", Lifetime::Single),
        placeholder("IAdverts", "AdvertsMobile", Lifetime::Single),
        placeholder("IFacebookService", "FacebookServiceMobile", Lifetime::Single),
        placeholder("ITwitterService", "TwitterServiceMobile", Lifetime::Single),
        placeholder("IAppTracker", "GoogleAnalyticsTracker", Lifetime::Single),
        placeholder("ICloudsMover", "CloudsMover", Lifetime::PerInjection),
        placeholder("IAnimationHandler", "AnimationHandler", Lifetime::PerInjection),
        placeholder("IAnimationLevelClear", "AnimationLevelClear", Lifetime::PerInjection),
        // The per-game managers: single for the app; their users reset them between waves and games.
        placeholder("IAnimationBomb", "AnimationBomb", Lifetime::Single),
        placeholder("IAnimationRadius", "AnimationRadius", Lifetime::Single),
        placeholder("IAnimationRainbow", "AnimationRainbow", Lifetime::Single),
        single<IMissileViewFactory>("IMissileViewFactory", "MissileViewFactory",
                                    [](Injector&) { return std::make_shared<MissileViewFactory>(); }),
        single<IGraphManager>("IGraphManager", "GraphManager",
                              [](Injector&) { return std::make_shared<GraphManager>(); }),
        single<IMistakesManager>("IMistakesManager", "MistakesManager",
                                 [](Injector&) { return std::make_shared<MistakesManager>(); }),
        single<IScoreManager>(
            "IScoreManager", "ScoreManager",
            [](Injector& injector) { return std::make_shared<ScoreManager>(injector.get<ISoundManagerMenus>()); }),
        single<ICannonManager>("ICannonManager", "CannonManager",
                               [](Injector&) { return std::make_shared<CannonManager>(); }),
        placeholder("IAchievementUnlockedManager", "AchievementUnlockedManager", Lifetime::Single),
        single<IInteractionManager>(
            "IInteractionManager", "InteractionManager",
            [](Injector& injector) {
                return std::make_shared<InteractionManager>(injector.get<IMissileViewFactory>(),
                                                            injector.get<ICannonManager>(),
                                                            injector.get<ITutorialLevel>(),
                                                            injector.get<ISoundManagerMenus>());
            }),
        placeholder("IMissileTailAnimation", "MissileTailAnimation", Lifetime::Single),
        placeholder("IMissileDyingAnimation", "MissileDyingAnimation", Lifetime::Single),
        single<IAnimationEnterOnWheel>("IAnimationEnterOnWheel", "AnimationEnterOnWheel",
                                       [](Injector& injector) {
                                           return std::make_shared<AnimationEnterOnWheel>(
                                               injector.get<IMissileViewFactory>(), injector.get<IInteractionManager>());
                                       }),
        perInjection<ICompoundCenter>("ICompoundCenter", "CompoundCenter",
                                      [](Injector& injector) {
                                          return std::make_shared<CompoundCenter>(
                                              injector.get<IGraphManager>(), injector.get<IResolutionMatcher>(),
                                              injector.get<IMissileViewFactory>(),
                                              injector.get<IAnimationEnterOnWheel>());
                                      }),
        single<IOutChecker>("IOutChecker", "OutChecker", [](Injector& injector) {
            return std::make_shared<OutChecker>(injector.get<IMissileViewFactory>());
        }),
        placeholder("ITutorialLevel", "TutorialLevel", Lifetime::Single),
        single<IAppCommandMap>(
            "IAppCommandMap", "AppCommandMap",
            [](Injector& injector) {
                return std::make_shared<AppCommandMap>(injector.get<IAppEventDispatcher>(), injector);
            },
            Made::AtOnce),
    };
    return rows;
}

const std::vector<AppConfig::MediatorRow>& AppConfig::mediatorRows() {
    static const std::vector<MediatorRow> rows{
        // Placeholder: every loading screen that enters the list under the context view.
        MediatorRow{"ILoadingScreen", "LoadingScreenViewMediator", nullptr, {}},
        // Placeholder: mediated when the GPU root hands the screen manager's view over.
        MediatorRow{"MenusManagerView", "MenusManagerViewMediator", nullptr, {}},
    };
    return rows;
}

const std::vector<AppConfig::ProcessorRow>& AppConfig::processorRows() {
    static const std::vector<ProcessorRow> rows{
        ProcessorRow{"ILoadingScreen", nullptr, {}},  // placeholder
        ProcessorRow{"ViewBase", nullptr, {}},        // placeholder
    };
    return rows;
}

const std::vector<AppConfig::CommandRow>& AppConfig::commandRows() {
    // Placeholders all: the commands come with the boot chain, the loading screen, the art
    // preparation and the screen manager. The menu events' constants come with their class.
    static const std::vector<CommandRow> rows{
        placeholderCommand(GlobalEvent::GARBAGE_COLLECTION, "GarbageCollectionCommand"),
        placeholderCommand(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE, "InitializationCommand", true),
        placeholderCommand(LoadingScreenEvent::SHOW, "ShowLoadingScreenCommand"),
        placeholderCommand(LoadingScreenEvent::HIDE, "HideLoadingScreenCommand"),
        placeholderCommand(GlobalEvent::INITIALIZE_GAME, "InitializeGameCommand"),
        placeholderCommand(GlobalEvent::CLEANUP_OLD_FILES, "CleanupOldFilesCommand"),
        placeholderCommand(GlobalEvent::LOAD_MOVIE_FILES, "LoadMovieFilesCommand"),
        placeholderCommand(GlobalEvent::MOVIE_FILES_LOAD_COMPLETE, "RasterizeMovieFilesCommand"),
        placeholderCommand(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK, "MovieFilesRasterizationOkCommand"),
        placeholderCommand(GlobalEvent::LOAD_MENUS, "LoadMenusCommand"),
        placeholderCommand("MenuEvent__register_ui_theme", "MenusRegisterUiThemeCommand"),
        placeholderCommand("MenuEvent__register_sounds", "MenusRegisterSoundsCommand"),
        placeholderCommand("MenuEvent__initialize_data", "MenusInitializeDataCommand"),  // posted by no part
        placeholderCommand("MenuEvent__initialize_importer", "MenusInitializeImporterCommand"),
        placeholderCommand(GlobalEvent::UNLOAD_MENUS, "MenusCleanupCommand"),
    };
    return rows;
}

void AppConfig::mapRow(const InjectorRow& row, platform::Injector& injector) {
    if (!row.map) return;
    row.map(injector);
    if (row.madeAtOnce) row.make(injector);
}

void AppConfig::configure(platform::Context& context) {
    context.logger().setLevel(platform::ContextLogger::INFO);
    context.logger().info("AppConfig", "configure()");
    AppConsts::mediatorMap = context.mediatorMap();
    AppConsts::context = context.shared_from_this();

    auto& injector = context.injector();
    const auto& rows = injectorRows();
    // The bus is the first service made; the command map comes after every other mapping.
    mapRow(rows.front(), injector);
    AppConsts::appEventDispatcher = injector.get<IAppEventDispatcher>();
    for (auto row = rows.begin() + 1; row + 1 != rows.end(); ++row) mapRow(*row, injector);

    for (const auto& row : mediatorRows()) {
        if (row.map) row.map(*context.mediatorMap());
    }
    for (const auto& row : processorRows()) {
        if (row.map) row.map(*context.viewProcessorMap());
    }

    mapRow(rows.back(), injector);
    const auto commandMap = injector.get<IAppCommandMap>();
    for (const auto& row : commandRows()) {
        if (row.map) row.map(*commandMap);
    }
}

}  // namespace quintavo
