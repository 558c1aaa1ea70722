/*
 * Checks two maps that react to views appearing under a context view: one gives a view a mediator
 * for each mapping that fits it, the other injects services into the view itself. The fixture
 * builds the mediator map from an injector and a fake context view, and mediators made through its
 * helper write to one shared journal, so a test compares whole sequences of calls. Views reach the
 * maps by two paths: added to the context view that the map listens to, or handed over directly
 * with mediate or process.
 */
#include "platform/injector/MediatorMap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/injector/ViewProcessorMap.hpp"
#include "support/FakeContextView.hpp"

namespace quintavo::platform {
namespace {

struct Service {
    std::string name = "service";
};

class IScreen : public IViewComponent {};
struct Screen : IScreen {
    // The service pointer is null until this runs, so a filled pointer proves that injection took
    // place.
    void inject(Injector& injector) { service = injector.get<Service>(); }
    std::shared_ptr<Service> service;
};
struct OtherView : IViewComponent {};

// Logs its life into the fixture's journal.
class LoggingMediator : public Mediator {
public:
    LoggingMediator(std::string name, std::vector<std::string>& journal, std::shared_ptr<IViewComponent> view)
        : view(std::move(view)), _name(std::move(name)), _journal(journal) {}
    void initialize() override { _journal.push_back(_name + " initialize"); }
    void destroy() override { _journal.push_back(_name + " destroy"); }
    std::shared_ptr<IViewComponent> view;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class MediatorMapTest : public ::testing::Test {
protected:
    MediatorMapTest() { injector.mapSingleton<Service, Service>(); }

    template <class V>
    void mapLogging(const std::string& name) {
        // The factory runs later, when a matching view is mediated, so the name is captured by
        // copy. V may be an interface: the view arrives as a pointer to V and is widened to
        // IViewComponent for the mediator.
        map.mapView<V>([this, name](Injector&, const std::shared_ptr<V>& view) {
            return std::make_shared<LoggingMediator>(name, journal, view);
        });
    }

    Injector injector;
    std::shared_ptr<test::FakeContextView> contextView = std::make_shared<test::FakeContextView>();
    // Must stay below the injector and the context view: members are initialised in declaration
    // order, and the map is constructed from both.
    MediatorMap map{injector, contextView};
    std::vector<std::string> journal;
};

TEST_F(MediatorMapTest, AViewEnteringUnderTheContextViewGetsItsMediatorUntilItLeaves) {
    mapLogging<IScreen>("screen");
    const auto view = std::make_shared<Screen>();
    contextView->add(view);
    EXPECT_EQ(journal, std::vector<std::string>{"screen initialize"});
    ASSERT_TRUE(map.hasMediator(*view));
    // The cast holds because the only mapping here makes LoggingMediators, and front() relies on
    // the assertion above having stopped the test if there were none.
    EXPECT_EQ(std::static_pointer_cast<LoggingMediator>(map.mediatorsOf(*view).front())->view, view)
        << "the mediator of an interface mapping receives the implementing view";
    contextView->remove(view);
    EXPECT_EQ(journal, (std::vector<std::string>{"screen initialize", "screen destroy"}));
    EXPECT_FALSE(map.hasMediator(*view));
}

TEST_F(MediatorMapTest, OnlyViewsOfAMappedTypeAreMediatedAndEachOncePerMapping) {
    mapLogging<IScreen>("screen");
    // Screen derives from IScreen, so a single Screen fits both mappings and gets two mediators.
    mapLogging<Screen>("concrete");
    const auto other = std::make_shared<OtherView>();
    map.mediate(other);
    EXPECT_FALSE(map.hasMediator(*other));
    const auto view = std::make_shared<Screen>();
    map.mediate(view);
    // Mediating the same view again must add nothing: the journal still holds one initialize per
    // mapping, in the order the mappings were made.
    map.mediate(view);
    EXPECT_EQ(journal, (std::vector<std::string>{"screen initialize", "concrete initialize"}));
    // Mediators go in the reverse of the order they came, so the one mapped last is destroyed
    // first.
    map.unmediate(*view);
    EXPECT_EQ(journal, (std::vector<std::string>{"screen initialize", "concrete initialize", "concrete destroy",
                                                 "screen destroy"}));
}

TEST_F(MediatorMapTest, UnmappingStopsNewMediationButLeavesMediatedViewsToTheirRemoval) {
    map.mapView<IScreen>([](Injector& i, const std::shared_ptr<IScreen>&) -> std::shared_ptr<Mediator> {
        // This check runs inside the factory, so it is reached only when a view is really
        // mediated.
        EXPECT_EQ(i.get<Service>()->name, "service") << "a mediator's factory takes the services";
        return std::make_shared<Mediator>();
    });
    const auto shown = std::make_shared<Screen>();
    map.mediate(shown);
    EXPECT_TRUE(map.unmapView<IScreen>());
    EXPECT_FALSE(map.hasMapping<IScreen>());
    // A second view of the same type separates the two effects: it gets no mediator after the
    // unmapping, while the one shown earlier keeps its own until it is unmediated.
    const auto later = std::make_shared<Screen>();
    map.mediate(later);
    EXPECT_FALSE(map.hasMediator(*later));
    EXPECT_TRUE(map.hasMediator(*shown));
    map.unmediate(*shown);
    EXPECT_FALSE(map.hasMediator(*shown));
}

TEST_F(MediatorMapTest, AViewLeavingFromInsideItsMediatorsInitializeIsUnmediated) {
    struct SelfRemoving : Mediator {
        SelfRemoving(test::FakeContextView& contextView, std::shared_ptr<IScreen> view)
            : contextView(contextView), view(std::move(view)) {}
        // Removing the view here re-enters the map while it is still busy mediating that very
        // view, so the map has to notice the removal although initialize has not yet returned.
        void initialize() override { contextView.remove(view); }
        void destroy() override { destroyed = true; }
        test::FakeContextView& contextView;
        std::shared_ptr<IScreen> view;
        bool destroyed = false;
    };
    // The test keeps its own reference, so the destroyed flag can still be read after the map has
    // let the mediator go.
    std::shared_ptr<SelfRemoving> made;
    map.mapView<IScreen>([&](Injector&, const std::shared_ptr<IScreen>& view) {
        return made = std::make_shared<SelfRemoving>(*contextView, view);
    });
    const auto view = std::make_shared<Screen>();
    contextView->add(view);
    EXPECT_TRUE(made->destroyed);
    EXPECT_FALSE(map.hasMediator(*view));
}

TEST_F(MediatorMapTest, DestroyDestroysEveryMediatorAndStopsListening) {
    mapLogging<IScreen>("screen");
    contextView->add(std::make_shared<Screen>());
    map.destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"screen initialize", "screen destroy"}));
    // No listener may remain on the context view, or later additions would still reach a destroyed
    // map.
    EXPECT_EQ(contextView->listenerCount(), 0u);
}

TEST(ViewProcessorMap, InjectsIntoViewsOfTheMappedTypesWhenProcessedOrAddedUnderTheContextView) {
    Injector injector;
    injector.mapSingleton<Service, Service>();
    auto contextView = std::make_shared<test::FakeContextView>();
    ViewProcessorMap processor(injector, contextView);
    processor.mapInjection<Screen>();

    // A view on the stack will do, since process takes a reference and needs no shared ownership.
    Screen processed;
    processor.process(processed);
    // This compares pointers, not contents: the singleton mapping makes each get return the same
    // instance.
    EXPECT_EQ(processed.service, injector.get<Service>());
    OtherView other;
    EXPECT_NO_THROW(processor.process(other));

    const auto added = std::make_shared<Screen>();
    contextView->add(added);
    EXPECT_EQ(added->service, injector.get<Service>());

    processor.destroy();
    EXPECT_EQ(contextView->listenerCount(), 0u);
}

}  // namespace
}  // namespace quintavo::platform
