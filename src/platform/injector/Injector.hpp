#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/injector/InjectorError.hpp"

namespace quintavo::platform {

class Injector;

// A type that takes its dependencies after construction.
template <class T>
concept InjectableAfterConstruction = requires(T& object, Injector& injector) { object.inject(injector); };

// Whether one instance serves every request or each request gets a new one.
enum class Lifetime { Single, PerInjection };

// The dependency-injection container: maps an interface to a factory that receives the injector, so a
// factory takes its own dependencies with get<>(). Single mappings make their instance at the first
// request and keep it; per-injection mappings make a new one for each request. A single mapping marked
// DestroyOnUnmap has its instance's destroy() run when the mapping is dropped (by unmap, by mapping the
// interface again, or by the injector's own destroy).
class Injector {
public:
    template <class I>
    using Factory = std::function<std::shared_ptr<I>(Injector&)>;

    enum class OnUnmap { Keep, Destroy };

    struct MappingInfo {
        std::type_index type;
        Lifetime lifetime;
        bool made;  // a single mapping whose instance exists
    };

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    template <class I>
    void mapSingleton(Factory<I> factory, OnUnmap onUnmap = OnUnmap::Keep) {
        map<I>(Lifetime::Single, std::move(factory), onUnmap);
    }
    // Impl is made with instantiate: Impl(Injector&), or Impl() followed by inject(Injector&) if it has one.
    template <class I, class Impl>
        requires std::derived_from<Impl, I>
    void mapSingleton(OnUnmap onUnmap = OnUnmap::Keep) {
        mapSingleton<I>([](Injector& injector) -> std::shared_ptr<I> { return injector.instantiate<Impl>(); },
                        onUnmap);
    }
    template <class I>
    void mapPerInjection(Factory<I> factory) {
        map<I>(Lifetime::PerInjection, std::move(factory), OnUnmap::Keep);
    }
    template <class I, class Impl>
        requires std::derived_from<Impl, I>
    void mapPerInjection() {
        mapPerInjection<I>([](Injector& injector) -> std::shared_ptr<I> { return injector.instantiate<Impl>(); });
    }
    // A single mapping whose instance already exists; it is never destroyed by the injector.
    template <class I>
    void mapValue(std::shared_ptr<I> value) {
        if (!value) throw InjectorError("Injector: no value to map for " + InjectorError::typeName(typeid(I)));
        map<I>(Lifetime::Single, [value](Injector&) { return value; }, OnUnmap::Keep);
        get<I>();
    }

    // The instance for I; throws InjectorError when I has no mapping.
    template <class I>
    std::shared_ptr<I> get() {
        return std::static_pointer_cast<I>(provide(typeid(I)));
    }
    // The mapped instance when T has a mapping, else a new unmapped T made with instantiate.
    template <class T>
    std::shared_ptr<T> getOrCreate() {
        return hasMapping<T>() ? get<T>() : instantiate<T>();
    }
    // A new T, not kept, with its dependencies: the first constructor that fits among
    // T(Injector&, extra...), T(extra...), T(Injector&) and T(); one made without the injector then
    // gets inject(Injector&) when it has one. Commands are made with their event as the extra.
    template <class T, class... Extra>
    std::shared_ptr<T> instantiate(Extra&&... extra) {
        if constexpr (std::constructible_from<T, Injector&, Extra...>) {
            return std::make_shared<T>(*this, std::forward<Extra>(extra)...);
        } else if constexpr (std::constructible_from<T, Extra...>) {
            return injected(std::make_shared<T>(std::forward<Extra>(extra)...));
        } else if constexpr (std::constructible_from<T, Injector&>) {
            return std::make_shared<T>(*this);
        } else {
            static_assert(std::default_initializable<T>, "no constructor of T fits the injector");
            return injected(std::make_shared<T>());
        }
    }

    template <class I>
    bool hasMapping() const {
        return _mappings.contains(typeid(I));
    }
    // Drops I's mapping, running the marked destroy of a made instance; false when there was none.
    template <class I>
    bool unmap() {
        return unmapType(typeid(I));
    }
    // Every mapping, in the order in which they were made.
    std::vector<MappingInfo> mappings() const;

    // Drops every mapping; the marked destroys run in the reverse order of the instances' making.
    void destroy();

private:
    struct Mapping {
        Lifetime lifetime;
        std::function<std::shared_ptr<void>(Injector&)> factory;
        std::function<void(void*)> destroyInstance;  // empty unless marked
        std::shared_ptr<void> instance;
        uint64_t mapOrder = 0;
        uint64_t madeOrder = 0;
        bool constructing = false;
    };

    template <class I>
    void map(Lifetime lifetime, Factory<I> factory, OnUnmap onUnmap) {
        auto mapping = std::make_shared<Mapping>();
        mapping->lifetime = lifetime;
        mapping->factory = [factory = std::move(factory)](Injector& injector) -> std::shared_ptr<void> {
            return factory(injector);
        };
        if (onUnmap == OnUnmap::Destroy) {
            if constexpr (requires(I& instance) { instance.destroy(); }) {
                mapping->destroyInstance = [](void* instance) { static_cast<I*>(instance)->destroy(); };
            } else {
                throw InjectorError("Injector: " + InjectorError::typeName(typeid(I)) + " has no destroy()");
            }
        }
        install(typeid(I), std::move(mapping));
    }

    template <class T>
    std::shared_ptr<T> injected(std::shared_ptr<T> object) {
        if constexpr (InjectableAfterConstruction<T>) object->inject(*this);
        return object;
    }

    void install(std::type_index type, std::shared_ptr<Mapping> mapping);
    std::shared_ptr<void> provide(std::type_index type);
    bool unmapType(std::type_index type);
    static void runMarkedDestroy(Mapping& mapping);

    std::unordered_map<std::type_index, std::shared_ptr<Mapping>> _mappings;
    uint64_t _lastOrder = 0;
};

}  // namespace quintavo::platform
