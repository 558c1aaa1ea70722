/*
 * Checks how Injector maps types to factories or values, makes instances on request and ends them.
 * The small types at the top supply the cases: services that count their destroys, types without a
 * destroy, and types that take a dependency by constructor or by inject(). Most tests map a type,
 * request it with get() and then compare instances, counters or logs. Teardown is tested by
 * unmap(), by mapping again and by destroy().
 */
#include "platform/injector/Injector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintavo::platform {
namespace {

// Declares destroy(), so a mapping to this interface can be marked with OnUnmap::Destroy.
class IService {
public:
    virtual ~IService() = default;
    virtual std::string name() const = 0;
    virtual void destroy() = 0;
};

// Records its destroys into a shared log, so the order across instances shows.
class Service : public IService {
public:
    // The log may be null, in which case only the counter records a destroy.
    explicit Service(std::string name = "service", std::vector<std::string>* log = nullptr)
        : _name(std::move(name)), _log(log) {}
    std::string name() const override { return _name; }
    void destroy() override {
        ++destroys;
        if (_log) _log->push_back(_name);
    }
    int destroys = 0;

private:
    std::string _name;
    std::vector<std::string>* _log;
};

// Has no destroy(), which the test for refused markings relies on.
struct IOther {
    virtual ~IOther() = default;
};
struct IThird {
    virtual ~IThird() = default;
};

// Takes a dependency in each of the forms instantiate knows.
struct ByConstructor {
    explicit ByConstructor(Injector& injector) : service(injector.get<IService>()) {}
    std::shared_ptr<IService> service;
};
struct ByInject {
    // Runs on an object that already exists, so service is null until then.
    void inject(Injector& injector) { service = injector.get<IService>(); }
    std::shared_ptr<IService> service;
};
struct ByConstructorWithExtra {
    // The injector comes first and the arguments given to instantiate() follow it.
    ByConstructorWithExtra(Injector& injector, int value) : service(injector.get<IService>()), extra(value) {}
    std::shared_ptr<IService> service;
    int extra;
};

// Gives the concrete type back from the interface, or null if the instance is of another type.
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<IService>& service) {
    return std::dynamic_pointer_cast<T>(service);
}

TEST(Injector, SingleMappingsShareOneInstanceAndPerInjectionMappingsMakeNewOnes) {
    struct Case {
        Lifetime lifetime;
        bool same;
    };
    for (const Case c : {Case{Lifetime::Single, true}, Case{Lifetime::PerInjection, false}}) {
        Injector injector;
        int made = 0;
        // Spelled out as a Factory so that the same object can be given to either kind of mapping.
        Injector::Factory<IService> factory = [&made](Injector&) {
            ++made;
            return std::make_shared<Service>();
        };
        if (c.lifetime == Lifetime::Single) injector.mapSingleton<IService>(factory);
        else injector.mapPerInjection<IService>(factory);
        EXPECT_EQ(made, 0) << "nothing is made at mapping";
        const auto first = injector.get<IService>();
        const auto second = injector.get<IService>();
        EXPECT_EQ(first == second, c.same);
        // Two requests run the factory once for a single mapping and twice for a per-injection
        // one.
        EXPECT_EQ(made, c.same ? 1 : 2);
    }
}

TEST(Injector, DefaultFactoriesMakeTheImplementationWithItsDependencies) {
    Injector injector;
    injector.mapSingleton<IService, Service>();
    // A type may be mapped to itself; its dependencies are still looked up in the injector.
    injector.mapSingleton<ByConstructor, ByConstructor>();
    injector.mapPerInjection<ByInject, ByInject>();
    EXPECT_EQ(injector.get<ByConstructor>()->service, injector.get<IService>());
    EXPECT_EQ(injector.get<ByInject>()->service, injector.get<IService>());
    // ByConstructorWithExtra has no mapping of its own: instantiate() needs none and passes the 7
    // on after the injector.
    const auto withExtra = injector.instantiate<ByConstructorWithExtra>(7);
    EXPECT_EQ(withExtra->service, injector.get<IService>());
    EXPECT_EQ(withExtra->extra, 7);
}

TEST(Injector, ARequestWithoutMappingThrowsNamingTheType) {
    Injector injector;
    EXPECT_FALSE(injector.hasMapping<IService>());
    try {
        injector.get<IService>();
        FAIL() << "no error";
    } catch (const InjectorError& error) {
        // Searches for the name only, because the exact spelling of a type name depends on the
        // compiler.
        EXPECT_NE(std::string(error.what()).find("IService"), std::string::npos) << error.what();
    }
}

TEST(Injector, UnmappingRunsTheMarkedDestroyOfAMadeInstanceOnly) {
    struct Case {
        Injector::OnUnmap onUnmap;
        bool request;
        int destroys;
    };
    // The second row is marked but never requested, so the injector has made nothing and there is
    // nothing to destroy.
    const Case cases[] = {
        {Injector::OnUnmap::Destroy, true, 1},
        {Injector::OnUnmap::Destroy, false, 0},
        {Injector::OnUnmap::Keep, true, 0},
    };
    for (const auto& c : cases) {
        Injector injector;
        auto made = std::make_shared<Service>();
        // The factory returns an instance the test also holds, so its counter can be read after
        // the mapping has gone.
        injector.mapSingleton<IService>([made](Injector&) { return made; }, c.onUnmap);
        std::shared_ptr<IService> held;
        if (c.request) held = injector.get<IService>();
        EXPECT_TRUE(injector.unmap<IService>());
        EXPECT_EQ(made->destroys, c.destroys);
        EXPECT_FALSE(injector.hasMapping<IService>());
        EXPECT_THROW(injector.get<IService>(), InjectorError);
        // The first unmap removed the mapping, so the count must stay where it was.
        EXPECT_FALSE(injector.unmap<IService>()) << "a second unmap finds nothing and destroys nothing";
        EXPECT_EQ(made->destroys, c.destroys);
        if (held) {
            EXPECT_EQ(held->name(), "service") << "a holder keeps the instance after the unmap";
        }
    }
}

TEST(Injector, MappingAgainReplacesTheMappingAndDropsTheOldInstance) {
    Injector injector;
    injector.mapSingleton<IService>([](Injector&) { return std::make_shared<Service>("old"); },
                                    Injector::OnUnmap::Destroy);
    // This pointer keeps the replaced instance alive, so its counter can still be read below.
    const auto old = as<Service>(injector.get<IService>());
    injector.mapSingleton<IService>([](Injector&) { return std::make_shared<Service>("new"); });
    // Replacing a marked mapping destroys its made instance, just as unmap() would.
    EXPECT_EQ(old->destroys, 1);
    EXPECT_EQ(injector.get<IService>()->name(), "new");
    EXPECT_EQ(injector.mappings().size(), 1u);
}

TEST(Injector, DestroyRunsTheMarkedDestroysLastMadeFirstAndDropsEveryMapping) {
    std::vector<std::string> log;
    Injector injector;
    const auto destroyed = Injector::OnUnmap::Destroy;
    injector.mapSingleton<IService>([&log](Injector&) { return std::make_shared<Service>("a", &log); }, destroyed);
    injector.mapSingleton<Service>([&log](Injector&) { return std::make_shared<Service>("b", &log); }, destroyed);
    injector.mapSingleton<IOther>([](Injector&) { return std::make_shared<IOther>(); });
    // Requested in the opposite order to the mappings: "b" is made first, then "a". The expected
    // log "a", "b" is therefore last made first; going by reverse mapping order would give "b",
    // "a".
    injector.get<Service>();
    injector.get<IService>();
    // Made last but not marked, so it is dropped without adding to the log.
    injector.get<IOther>();
    injector.destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(injector.mappings().empty());
}

TEST(Injector, AFailingDestroyDoesNotSpareTheOthers) {
    struct Failing {
        void destroy() { throw std::runtime_error("destroy failed"); }
    };
    Injector injector;
    auto kept = std::make_shared<Service>();
    injector.mapSingleton<IService>([kept](Injector&) { return kept; }, Injector::OnUnmap::Destroy);
    injector.mapSingleton<Failing>([](Injector&) { return std::make_shared<Failing>(); }, Injector::OnUnmap::Destroy);
    injector.get<IService>();
    // Made after the service, so it is destroyed before it. If its exception ended the pass at
    // once, the service would be missed and its counter would stay 0.
    injector.get<Failing>();
    // The error still reaches the caller, but only after the remaining instances have been
    // destroyed.
    EXPECT_THROW(injector.destroy(), std::runtime_error);
    EXPECT_EQ(kept->destroys, 1);
}

TEST(Injector, ADependencyCycleIsAnErrorAndLeavesNothingStuck) {
    Injector injector;
    // Factories run on request, so it does not matter that IThird is not mapped yet.
    injector.mapSingleton<IOther>([](Injector& i) {
        i.get<IThird>();
        return std::make_shared<IOther>();
    });
    injector.mapSingleton<IThird>([](Injector& i) {
        i.get<IOther>();
        return std::make_shared<IThird>();
    });
    // The request for IOther leads to IThird and back to IOther while that is still being made.
    EXPECT_THROW(injector.get<IOther>(), InjectorError);
    // Replacing one side breaks the cycle. The next request succeeds only if the failed one did
    // not leave IOther marked as being made.
    injector.mapSingleton<IThird>([](Injector&) { return std::make_shared<IThird>(); });
    EXPECT_NO_THROW(injector.get<IOther>());
}

TEST(Injector, AFactoryErrorReachesTheCallerAndTheNextRequestTriesAgain) {
    Injector injector;
    bool fail = true;
    // The flag is captured by reference, so clearing it later changes what the same mapping does.
    injector.mapSingleton<IService>([&fail](Injector&) -> std::shared_ptr<IService> {
        if (fail) throw std::runtime_error("not ready");
        return std::make_shared<Service>();
    });
    EXPECT_THROW(injector.get<IService>(), std::runtime_error);
    fail = false;
    // The failed attempt stored nothing, so the factory runs again, and from then on one instance
    // is shared.
    EXPECT_EQ(injector.get<IService>(), injector.get<IService>());
}

TEST(Injector, MarkingATypeWithoutDestroyIsRefusedAtMapping) {
    Injector injector;
    const Injector::Factory<IOther> factory = [](Injector&) { return std::make_shared<IOther>(); };
    // The refusal comes when the mapping is made, not at teardown, and no mapping is left behind.
    EXPECT_THROW(injector.mapSingleton<IOther>(factory, Injector::OnUnmap::Destroy), InjectorError);
    EXPECT_FALSE(injector.hasMapping<IOther>());
}

TEST(Injector, AFactoryThatGivesNothingIsAnError) {
    Injector injector;
    // A null pointer from a factory is turned into an InjectorError, so the caller of get() does
    // not receive it.
    injector.mapSingleton<IService>([](Injector&) { return std::shared_ptr<IService>(); });
    EXPECT_THROW(injector.get<IService>(), InjectorError);
}

TEST(Injector, GetOrCreateTakesTheMappingOrMakesANewUnkeptInstance) {
    Injector injector;
    injector.mapSingleton<IService, Service>();
    // ByInject is not mapped yet, so each call makes a new one, with its service taken from the
    // injector.
    const auto first = injector.getOrCreate<ByInject>();
    const auto second = injector.getOrCreate<ByInject>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->service, injector.get<IService>());
    EXPECT_FALSE(injector.hasMapping<ByInject>());
    injector.mapSingleton<ByInject, ByInject>();
    // Once a mapping exists it is preferred, and both calls give the shared instance.
    EXPECT_EQ(injector.getOrCreate<ByInject>(), injector.get<ByInject>());
}

TEST(Injector, MappingsListsTheMappingsInOrderWithWhatWasMade) {
    Injector injector;
    injector.mapPerInjection<IThird>([](Injector&) { return std::make_shared<IThird>(); });
    injector.mapSingleton<IService, Service>();
    injector.mapValue<IOther>(std::make_shared<IOther>());
    // Requested on purpose: even after this, the entry must not count as made.
    injector.get<IThird>();
    const auto mappings = injector.mappings();
    ASSERT_EQ(mappings.size(), 3u);
    EXPECT_EQ(mappings[0].type, std::type_index(typeid(IThird)));
    EXPECT_EQ(mappings[0].lifetime, Lifetime::PerInjection);
    EXPECT_FALSE(mappings[0].made) << "per-injection instances are not kept";
    EXPECT_EQ(mappings[1].type, std::type_index(typeid(IService)));
    // Mapped but never requested, so no instance exists yet.
    EXPECT_FALSE(mappings[1].made);
    EXPECT_EQ(mappings[2].type, std::type_index(typeid(IOther)));
    // A mapped value counts as made from the start, because no factory has to run for it.
    EXPECT_TRUE(mappings[2].made);
}

}  // namespace
}  // namespace quintavo::platform
