/*
 * Drives a Context as an application would: configurations and mappings go in, a view is added to
 * a fake context view, and the context is destroyed. Store, LoadingView and LoadingMediator write
 * to or feed a shared journal, so the tests can compare the order of injection, initialisation and
 * teardown. The journal is held by reference and is declared first in each test, so it outlives
 * the objects writing to it.
 */
#include "platform/injector/Context.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/FakeContextView.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo::platform {
namespace {

// destroy() is what Injector::OnUnmap::Destroy calls on a made instance, and its journal entry
// shows when that happened.
struct Store {
    explicit Store(std::vector<std::string>& journal) : journal(journal) {}
    void destroy() { journal.push_back("store destroy"); }
    std::vector<std::string>& journal;
};

// store stays null until the view processor calls inject(), which is how the mediator can tell
// whether injection came first.
struct LoadingView : IViewComponent {
    void inject(Injector& injector) { store = injector.get<Store>(); }
    std::shared_ptr<Store> store;
};

// The mediator of a loading view: the view must already have its services when it initialises.
struct LoadingMediator : Mediator {
    LoadingMediator(std::vector<std::string>& journal, std::shared_ptr<LoadingView> view)
        : journal(journal), view(std::move(view)) {}
    // Records the state of the view at this very moment; a later injection could not change the
    // entry.
    void initialize() override { journal.push_back(view->store ? "initialize with store" : "initialize bare"); }
    void destroy() override { journal.push_back("mediator destroy"); }
    std::vector<std::string>& journal;
    std::shared_ptr<LoadingView> view;
};

// Wraps a lambda, so each test can state its configuration in place.
struct Config : IContextConfig {
    explicit Config(std::function<void(Context&)> run) : run(std::move(run)) {}
    void configure(Context& context) override { run(context); }
    std::function<void(Context&)> run;
};

TEST(Context, ConfigurationsRunOnceInOrderWithTheMapsAvailableToFactories) {
    auto context = Context::create();
    std::vector<int> order;
    context->configure(std::make_shared<Config>([&](Context&) { order.push_back(1); }))
        .configure(std::make_shared<Config>([&](Context&) { order.push_back(2); }));
    // configure() only stores the configurations; they run at initialize(), in the order they were
    // added.
    EXPECT_TRUE(order.empty());
    context->initialize();
    // The second call must not run them again, or order would hold four entries.
    context->initialize();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(context->isInitialized());
    // The injector hands out the very maps the context holds, so a factory can add mappings that
    // take effect in this context.
    EXPECT_EQ(context->injector().get<MediatorMap>(), context->mediatorMap());
    EXPECT_EQ(context->injector().get<ViewProcessorMap>(), context->viewProcessorMap());
}

TEST(Context, AViewUnderTheContextViewIsInjectedBeforeItsMediatorInitialises) {
    std::vector<std::string> journal;
    auto contextView = std::make_shared<test::FakeContextView>();
    auto context = Context::create(contextView);
    context->configure(std::make_shared<Config>([&](Context& c) {
        c.injector().mapSingleton<Store>([&](Injector&) { return std::make_shared<Store>(journal); },
                                         Injector::OnUnmap::Destroy);
        c.viewProcessorMap()->mapInjection<LoadingView>();
        c.mediatorMap()->mapView<LoadingView>([&](Injector&, const std::shared_ptr<LoadingView>& view) {
            return std::make_shared<LoadingMediator>(journal, view);
        });
    }));
    context->initialize();
    // Adding the view sets off both steps, injection and then mediation; the single journal entry
    // proves their order.
    contextView->add(std::make_shared<LoadingView>());
    EXPECT_EQ(journal, std::vector<std::string>{"initialize with store"});
}

TEST(Context, DestroyEndsTheMediatorsBeforeTheServicesAndLetsTheContextViewGo) {
    std::vector<std::string> journal;
    auto contextView = std::make_shared<test::FakeContextView>();
    auto context = Context::create(contextView);
    // The mappings are made directly on the context here, without a configuration or a call to
    // initialize(), and the added view is still injected and mediated.
    context->injector().mapSingleton<Store>([&](Injector&) { return std::make_shared<Store>(journal); },
                                            Injector::OnUnmap::Destroy);
    context->viewProcessorMap()->mapInjection<LoadingView>();
    context->mediatorMap()->mapView<LoadingView>([&](Injector&, const std::shared_ptr<LoadingView>& view) {
        return std::make_shared<LoadingMediator>(journal, view);
    });
    contextView->add(std::make_shared<LoadingView>());
    context->destroy();
    // Mediators end first, so a mediator can still use its services while it is being destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"initialize with store", "mediator destroy", "store destroy"}));
    // A listener left behind would keep the context view tied to a context that has ended.
    EXPECT_EQ(contextView->listenerCount(), 0u);
    EXPECT_FALSE(context->injector().hasMapping<Store>());
}

TEST(ContextLogger, WritesALineWhenItsLevelPasses) {
    test::TraceCapture trace;
    ContextLogger logger;
    // Dropped, because the level a new logger starts with does not let INFO pass.
    logger.info("AppConfig", "hidden");
    logger.setLevel(ContextLogger::INFO);
    logger.info("AppConfig", "configure()");
    // DEBUG is finer than INFO and is dropped, while the more severe ERROR below passes.
    logger.log(ContextLogger::DEBUG, "AppConfig", "too fine");
    logger.log(ContextLogger::ERROR, "Injector", "failed");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"[Context] [INFO] AppConfig - configure()",
                                               "[Context] [ERROR] Injector - failed"}));
}

}  // namespace
}  // namespace quintavo::platform
