/*
 * Wires the app's context from four static tables: services, view mediators, view injections and
 * event-to-command bindings. The small builders at the top turn a type and a factory into a row
 * whose closures do the mapping later, so building a table maps nothing. configure() then runs the
 * rows against the context it is given, with the first and the last service row handled apart from
 * the rest. Factories that need other services ask the injector for them when they run, so a
 * service brings its dependencies into being on first request.
 */
#include "AppConfig.hpp"

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "core/commands/CleanupOldFilesCommand.hpp"
#include "core/commands/GarbageCollectionCommand.hpp"
#include "core/commands/HideLoadingScreenCommand.hpp"
#include "core/commands/InitializationCommand.hpp"
#include "core/commands/InitializeGameCommand.hpp"
#include "core/commands/LoadMenusCommand.hpp"
#include "core/commands/LoadMovieFilesCommand.hpp"
#include "core/commands/MovieFilesRasterizationOkCommand.hpp"
#include "core/commands/RasterizeMovieFilesCommand.hpp"
#include "core/commands/ShowLoadingScreenCommand.hpp"
#include "core/events/AppCommandMap.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/model/achievements/AchievementsData.hpp"
#include "core/model/appdata/AppData.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "core/model/shareddata/SharedData.hpp"
#include "core/service/adverts/AdvertsMobile.hpp"
#include "core/service/filescleanup/FilesCleanup.hpp"
#include "core/service/filesloader/FilesLoader.hpp"
#include "core/service/filessaver/FilesSaver.hpp"
#include "core/service/movieloader/MovieLoader.hpp"
#include "core/service/rasterizer/Rasterizer.hpp"
#include "core/service/social/FacebookServiceMobile.hpp"
#include "core/service/social/TwitterServiceMobile.hpp"
#include "core/service/tracking/GoogleAnalyticsTracker.hpp"
#include "core/service/versionchecker/VersionChecker.hpp"
#include "core/model/theme/GameUiTheme.hpp"
#include "game/base/model/importer/ImporterMenus.hpp"
#include "game/base/view/ViewBase.hpp"
#include "game/extra/misc/animation/AnimationHandler.hpp"
#include "game/extra/misc/clouds/CloudsMover.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/commands/MenusCleanupCommand.hpp"
#include "game/menus/commands/MenusInitializeDataCommand.hpp"
#include "game/menus/commands/MenusInitializeImporterCommand.hpp"
#include "game/menus/commands/MenusRegisterSoundsCommand.hpp"
#include "game/menus/commands/MenusRegisterUiThemeCommand.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/model/data/MenusData.hpp"
#include "game/menus/view/manager/MenusManagerView.hpp"
#include "game/menus/view/manager/MenusManagerViewMediator.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/model/soundmanager/SoundManagerMenus.hpp"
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
#include "loadingscreen/ILoadingScreen.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loadingscreen/LoadingScreenViewMediator.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo {
namespace {

using platform::Injector;
using platform::Lifetime;
using Row = AppConfig::InjectorRow;

// AtOnce ends up as madeAtOnce in the row, which mapRow answers by requesting the instance right
// after mapping it; OnFirstRequest leaves the making to whoever asks first.
enum class Made { OnFirstRequest, AtOnce };
// What should happen to the made instance when its mapping is removed. In a placeholder the choice
// is only recorded in the row, as there is no mapping to pass it to.
enum class Unmap { Keeps, Destroys };

// A service whose implementation is still to be built.
Row placeholder(const char* interfaceName, const char* implementationName, Lifetime lifetime,
                Unmap unmap = Unmap::Keeps) {
    // The null type and the two empty functions mark the row as a placeholder: mapRow returns
    // before it touches the injector. madeAtOnce is fixed at false because there is nothing to
    // request.
    return Row{interfaceName, implementationName, lifetime, false, unmap == Unmap::Destroys, nullptr, {}, {}};
}

template <class I>
Row single(const char* interfaceName, const char* implementationName, Injector::Factory<I> factory,
           Made made = Made::OnFirstRequest, Unmap unmap = Unmap::Keeps) {
    // The choice is stored twice and both must agree: Unmap::Destroys gives OnUnmap::Destroy for
    // the injector here and destroyedOnUnmap = true for readers of the row below.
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

// For services whose users each need an instance of their own. There is no shared instance to make
// early or to destroy on unmapping, so both flags are fixed at false and the factory is the only
// thing a caller chooses.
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

// What the device gives: mapped into the injector before this configuration runs.
std::shared_ptr<platform::PlatformServices> device(Injector& injector) {
    // Looked up on each call and not kept in a static, so a factory reads the device services of
    // the very injector it runs under.
    return injector.get<platform::PlatformServices>();
}

// The platform's parts that the preparation services use.
std::shared_ptr<platform::AppStorage> appStorage(Injector& injector) { return device(injector)->appStorage; }
// The queue has its own mapping beside PlatformServices, and it must be there before the first
// movie loader or rasterizer is requested. Only a reference is returned, so another owner has to
// keep the queue alive for as long as those services use it.
platform::IZeroDelayQueue& zeroDelayQueue(Injector& injector) { return *injector.get<platform::IZeroDelayQueue>(); }

// A preparation service: made on first use, destroyed when the boot chain drops it.
template <class I>
Row preparation(const char* interfaceName, const char* implementationName, Injector::Factory<I> factory) {
    // Differs from a plain single row only in Unmap::Destroys. It is not made at once, so a
    // preparation service that nobody requests is never built.
    return single<I>(interfaceName, implementationName, std::move(factory), Made::OnFirstRequest, Unmap::Destroys);
}

// The row keeps both texts as bare pointers, so they must live as long as the table, as string
// literals do. A temporary string's c_str() would leave the closure with a dangling event type.
template <class Command>
AppConfig::CommandRow command(const char* eventType, const char* commandName, bool once = false) {
    // The template argument alone decides which command runs. commandName is not passed to mapTo,
    // so it has to be kept in step with the type by hand.
    return AppConfig::CommandRow{eventType, commandName, once,
                                 [eventType, once](IAppCommandMap& map) { map.mapTo<Command>(eventType, once); }};
}

}  // namespace

// Built on the first call and shared by later ones. Position counts at the two ends: configure()
// takes the front row for the event dispatcher and the back row for the command map, so a new
// service belongs somewhere between them. The rows in between are made on request, so their order
// does not limit what their factories can ask for.
const std::vector<AppConfig::InjectorRow>& AppConfig::injectorRows() {
    static const std::vector<InjectorRow> rows{
        single<IAppEventDispatcher>(
            "IAppEventDispatcher", "AppEventDispatcher",
            [](Injector&) { return std::make_shared<AppEventDispatcher>(); }, Made::AtOnce),
        single<IResolutionMatcher>("IResolutionMatcher", "ResolutionMatcher",
                                   [](Injector&) {
                                       // The sizes are read when the matcher is first requested,
                                       // not when the table is built, so
                                       // AppSettings::setScreenResolution has to run before that.
                                       // Until it does, the defaults of 1024 wide and 768 high
                                       // would go in, which is not portrait.
                                       return std::make_shared<ResolutionMatcher>(AppSettings::SCREEN_WIDTH,
                                                                                  AppSettings::SCREEN_HEIGHT);
                                   }),
        single<ISharedData>("ISharedData", "SharedData",  // never requested
                            [](Injector& injector) {
                                return std::make_shared<SharedData>(device(injector)->appStorage->root());
                            }),
        preparation<IVersionChecker>("IVersionChecker", "VersionChecker",
                                     [](Injector& injector) {
                                         // The first request for the version checker can set off a
                                         // chain: app data asks for the sound manager and the
                                         // achievements, and the achievements ask for the tracker.
                                         // Those already made are reused, as they are all single.
                                         return std::make_shared<VersionChecker>(injector.get<IAppData>(),
                                                                                 appStorage(injector));
                                     }),
        preparation<IFilesCleanup>(
            "IFilesCleanup", "FilesCleanup",
            [](Injector& injector) { return std::make_shared<FilesCleanup>(appStorage(injector)); }),
        preparation<IMovieLoader>("IMovieLoader", "MovieLoader",
                                  [](Injector& injector) {
                                      // The dispatcher is the instance made at the start of
                                      // configure(), so what the loader posts goes to the bus that
                                      // the command map is bound to.
                                      return std::make_shared<MovieLoader>(injector.get<IAppEventDispatcher>(),
                                                                           device(injector)->bundle,
                                                                           zeroDelayQueue(injector));
                                  }),
        preparation<IRasterizer>("IRasterizer", "Rasterizer",
                                 [](Injector& injector) {
                                     // IFilesSaver is mapped one row further down. That works
                                     // because this lambda runs on request, when the table has
                                     // been mapped, and it makes the saver if nobody has asked for
                                     // it yet.
                                     return std::make_shared<Rasterizer>(injector.get<IAppEventDispatcher>(),
                                                                         injector.get<IFilesSaver>(),
                                                                         zeroDelayQueue(injector));
                                 }),
        preparation<IFilesSaver>(
            "IFilesSaver", "FilesSaver",
            [](Injector& injector) { return std::make_shared<FilesSaver>(appStorage(injector)); }),
        single<IFilesLoader>("IFilesLoader", "FilesLoader",
                             [](Injector& injector) {
                                 // The whole services object goes in by reference, while the
                                 // pointer from device() ends with this statement. Whatever the
                                 // loader keeps of that reference relies on another owner holding
                                 // the object.
                                 return std::make_shared<FilesLoader>(injector.get<IAppEventDispatcher>(),
                                                                      *device(injector));
                             }),
        single<IAppData>("IAppData", "AppData",
                         [](Injector& injector) {
                             // The callback below captures this shared pointer, so the sound
                             // manager lives at least as long as the callback does. App data is
                             // handed only a function of a volume and has no need of the sound
                             // interface.
                             const auto sound = injector.get<ISoundManagerMenus>();
                             return std::make_shared<AppData>(
                                 device(injector)->appStorage->root(),
                                 [sound](double volume) { sound->setVolume(volume); },
                                 injector.get<IAchievementsData>());
                         }),
        single<IAchievementsData>("IAchievementsData", "AchievementsData",
                                  [](Injector& injector) {
                                      return std::make_shared<AchievementsData>(injector.get<IAppTracker>(),
                                                                                device(injector)->urlOpener);
                                  }),
        single<ISoundManagerMenus>("ISoundManagerMenus", "SoundManagerMenus",
                                   [](Injector&) { return std::make_shared<SoundManagerMenus>(); }),
        single<IImporterMenus>("IImporterMenus", "ImporterMenus",
                               [](Injector&) { return std::make_shared<ImporterMenus>(); }),
        single<IMenusData>("IMenusData", "MenusData",  // never requested
                           [](Injector&) { return std::make_shared<MenusData>(); }),
        single<IGameUiTheme>("IGameUiTheme", "GameUiTheme",
                             [](Injector& injector) {
                                 // The matcher is single, so the theme, the animation handlers and
                                 // the compound centers all work from the same one.
                                 return std::make_shared<GameUiTheme>(injector.get<IResolutionMatcher>());
                             }),
        single<IAdverts>("IAdverts", "AdvertsMobile",
                         [](Injector& injector) {
                             const auto services = device(injector);
                             // Held weakly because the callback is stored beyond this factory: a
                             // shared pointer in it would keep the global clock alive for as long
                             // as the adverts keep the callback.
                             const std::weak_ptr<platform::AnimationClock> clock = services->globalClock;
                             return std::make_shared<AdvertsMobile>(
                                 services->banners, [clock](double delay, std::function<void()> task) {
                                     // The arguments change places here: the callback takes the
                                     // delay first, delayCall takes the task first. If the clock
                                     // is already gone, lock() gives null and the task is dropped
                                     // without being run; otherwise the local pointer holds the
                                     // clock for the length of the call.
                                     if (const auto globalClock = clock.lock()) globalClock->delayCall(std::move(task), delay);
                                 });
                         }),
        single<IFacebookService>("IFacebookService", "FacebookServiceMobile",
                                 [](Injector& injector) {
                                     return std::make_shared<FacebookServiceMobile>(device(injector)->social);
                                 }),
        single<ITwitterService>("ITwitterService", "TwitterServiceMobile",
                                [](Injector&) { return std::make_shared<TwitterServiceMobile>(); }),
        single<IAppTracker>("IAppTracker", "GoogleAnalyticsTracker",
                            [](Injector& injector) {
                                // Kept in a local because two of its members are read. The
                                // platform test is made once, when the tracker is built, and the
                                // tracker receives its result in place of the system's name.
                                const auto services = device(injector);
                                return std::make_shared<GoogleAnalyticsTracker>(
                                    services->analytics, Helpers::isIOS(services->operatingSystemName));
                            }),
        perInjection<ICloudsMover>("ICloudsMover", "CloudsMover",
                                   [](Injector&) { return std::make_shared<CloudsMover>(); }),
        perInjection<IAnimationHandler>("IAnimationHandler", "AnimationHandler",
                                        [](Injector& injector) {
                                            // A new handler for each injection, but always around
                                            // the one shared matcher.
                                            return std::make_shared<AnimationHandler>(
                                                injector.get<IResolutionMatcher>());
                                        }),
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
                // The missile factory and the cannon manager are singles, so the interaction
                // manager works on the same instances as their other users, among them the out
                // checker and the compound centers for the missile factory.
                return std::make_shared<InteractionManager>(injector.get<IMissileViewFactory>(),
                                                            injector.get<ICannonManager>(),
                                                            injector.get<ITutorialLevel>(),
                                                            injector.get<ISoundManagerMenus>());
            }),
        placeholder("IMissileTailAnimation", "MissileTailAnimation", Lifetime::Single),
        placeholder("IMissileDyingAnimation", "MissileDyingAnimation", Lifetime::Single),
        single<IAnimationEnterOnWheel>("IAnimationEnterOnWheel", "AnimationEnterOnWheel",
                                       [](Injector& injector) {
                                           // The first request for this animation also makes the
                                           // interaction manager. Keep the dependency one-way: if
                                           // the interaction manager's factory asked for this
                                           // interface in turn, the two factories would call each
                                           // other without end.
                                           return std::make_shared<AnimationEnterOnWheel>(
                                               injector.get<IMissileViewFactory>(), injector.get<IInteractionManager>());
                                       }),
        perInjection<ICompoundCenter>("ICompoundCenter", "CompoundCenter",
                                      [](Injector& injector) {
                                          // Only the center itself is new for each injection. All
                                          // four of its arguments are single, so two centers made
                                          // one after the other share them, and state left in the
                                          // graph manager by the first is met by the second unless
                                          // it is reset between.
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
                // The dispatcher fetched here is the one made from the front row. The injector
                // itself is passed along too, so the command map must not be used after that
                // injector is gone.
                return std::make_shared<AppCommandMap>(injector.get<IAppEventDispatcher>(), injector);
            },
            Made::AtOnce),
    };
    // The static table lives until the program ends, so callers may keep the reference; being
    // const, it does not let them alter the rows.
    return rows;
}

// Each row names its view twice, as typeid and as a template argument. The lambda does the mapping
// and the typeid only describes it, so a change to one needs the same change to the other.
const std::vector<AppConfig::MediatorRow>& AppConfig::mediatorRows() {
    static const std::vector<MediatorRow> rows{
        // Every loading screen that enters the list under the context view.
        MediatorRow{"ILoadingScreen", "LoadingScreenViewMediator", &typeid(ILoadingScreen),
                    [](platform::MediatorMap& map) { map.mapView<ILoadingScreen, LoadingScreenViewMediator>(); }},
        // Mediated when the GPU root hands the screen manager's view over.
        MediatorRow{"MenusManagerView", "MenusManagerViewMediator", &typeid(MenusManagerView),
                    [](platform::MediatorMap& map) { map.mapView<MenusManagerView, MenusManagerViewMediator>(); }},
    };
    return rows;
}

// This table is separate from the mediators: ILoadingScreen stands in both, since it gets
// injection as well as a mediator, while ViewBase has injection only and MenusManagerView has a
// mediator only.
const std::vector<AppConfig::ProcessorRow>& AppConfig::processorRows() {
    static const std::vector<ProcessorRow> rows{
        ProcessorRow{"ILoadingScreen", &typeid(ILoadingScreen),
                     [](platform::ViewProcessorMap& map) { map.mapInjection<ILoadingScreen>(); }},
        ProcessorRow{"ViewBase", &typeid(ViewBase),
                     [](platform::ViewProcessorMap& map) { map.mapInjection<ViewBase>(); }},
    };
    return rows;
}

// Table order is the order of mapping and does not decide when a command runs; that follows from
// the events posted. InitializationCommand is the one row that passes true for once, so its
// closure calls mapTo with true, while the others take the default false.
const std::vector<AppConfig::CommandRow>& AppConfig::commandRows() {
    static const std::vector<CommandRow> rows{
        command<GarbageCollectionCommand>(GlobalEvent::GARBAGE_COLLECTION, "GarbageCollectionCommand"),
        command<InitializationCommand>(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE, "InitializationCommand", true),
        command<ShowLoadingScreenCommand>(LoadingScreenEvent::SHOW, "ShowLoadingScreenCommand"),
        command<HideLoadingScreenCommand>(LoadingScreenEvent::HIDE, "HideLoadingScreenCommand"),
        command<InitializeGameCommand>(GlobalEvent::INITIALIZE_GAME, "InitializeGameCommand"),
        command<CleanupOldFilesCommand>(GlobalEvent::CLEANUP_OLD_FILES, "CleanupOldFilesCommand"),
        command<LoadMovieFilesCommand>(GlobalEvent::LOAD_MOVIE_FILES, "LoadMovieFilesCommand"),
        command<RasterizeMovieFilesCommand>(GlobalEvent::MOVIE_FILES_LOAD_COMPLETE, "RasterizeMovieFilesCommand"),
        command<MovieFilesRasterizationOkCommand>(GlobalEvent::MOVIE_FILES_RASTERIZATION_OK,
                                                  "MovieFilesRasterizationOkCommand"),
        command<LoadMenusCommand>(GlobalEvent::LOAD_MENUS, "LoadMenusCommand"),
        command<MenusRegisterUiThemeCommand>(MenuEvent::REGISTER_UI_THEME, "MenusRegisterUiThemeCommand"),
        command<MenusRegisterSoundsCommand>(MenuEvent::REGISTER_SOUNDS, "MenusRegisterSoundsCommand"),
        command<MenusInitializeDataCommand>(MenuEvent::INITIALIZE_DATA, "MenusInitializeDataCommand"),  // posted by no part
        command<MenusInitializeImporterCommand>(MenuEvent::INITIALIZE_IMPORTER, "MenusInitializeImporterCommand"),
        command<MenusCleanupCommand>(GlobalEvent::UNLOAD_MENUS, "MenusCleanupCommand"),
    };
    return rows;
}

// Shared by all service rows, whether they are placeholders, lazy or made at once.
void AppConfig::mapRow(const InjectorRow& row, platform::Injector& injector) {
    // Calling an empty std::function throws std::bad_function_call, so a placeholder has to leave
    // before map or make is reached.
    if (!row.map) return;
    row.map(injector);
    // Has to follow the mapping, as make does a plain get of the interface. In the present table
    // only the dispatcher and the command map pass this test; the other services wait for their
    // first user.
    if (row.madeAtOnce) row.make(injector);
}

// The order of the steps is part of the contract: the bus comes before the services that use it,
// and the commands come after the services they may need.
void AppConfig::configure(platform::Context& context) {
    // Set before the first message, so that the info line below is judged by this level and not by
    // the logger's earlier one.
    context.logger().setLevel(platform::ContextLogger::INFO);
    context.logger().info("AppConfig", "configure()");
    // The AppConsts members are weak pointers, so these assignments do not prolong the life of the
    // map or the context; readers must lock them and be ready for null.
    AppConsts::mediatorMap = context.mediatorMap();
    // shared_from_this needs a context that is already owned by a shared pointer; with one on the
    // stack it would throw std::bad_weak_ptr.
    AppConsts::context = context.shared_from_this();

    auto& injector = context.injector();
    // A reference to the static table, so front(), the loop and back() below all work on the same
    // rows without copying their closures.
    const auto& rows = injectorRows();
    // The bus is the first service made; the command map comes after every other mapping.
    mapRow(rows.front(), injector);
    // Returns the instance that mapRow has just made. The injector's single mapping keeps it, so
    // the weak pointer stays valid after this temporary is gone.
    AppConsts::appEventDispatcher = injector.get<IAppEventDispatcher>();
    // Skips both ends, which are mapped apart. With five rows it would map indexes 1, 2 and 3;
    // with two, the body would not run. The table must never hold fewer than two rows, since row +
    // 1 would then step past the end.
    for (auto row = rows.begin() + 1; row + 1 != rows.end(); ++row) mapRow(*row, injector);

    // These loops follow the same rule as mapRow and pass over a row with an empty map function,
    // though no view row is a placeholder at present.
    for (const auto& row : mediatorRows()) {
        if (row.map) row.map(*context.mediatorMap());
    }
    for (const auto& row : processorRows()) {
        if (row.map) row.map(*context.viewProcessorMap());
    }

    // back() has to be the command map's row. A service added after it would be mapped here in its
    // place, and the command map would already have been made in the loop, ahead of the view
    // mappings.
    mapRow(rows.back(), injector);
    // The same single instance that mapRow has just requested, held in a local for the loop.
    const auto commandMap = injector.get<IAppCommandMap>();
    // Bound last, so an event cannot start one of these commands before the services and views
    // above are mapped.
    for (const auto& row : commandRows()) {
        if (row.map) row.map(*commandMap);
    }
}

}  // namespace quintavo
