/*
 * Lends out row views from one pool shared by the whole program, building more through the
 * function given to initialize. A view belongs to its taker from fromPool until toPool brings it
 * back. No upper limit is set, so the pool can grow past the number first built.
 */
#include "game/menus/view/types/achievements/ui/ItemRendererViewFactory.hpp"

#include "errors/KelvornError.hpp"
#include "platform/display/DisplayObject.hpp"

namespace quintavo {

namespace {

struct Pool {
    ItemRendererViewFactory::CreateFunction create;
    std::string type;
    std::vector<std::shared_ptr<platform::DisplayObject>> views;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

}  // namespace

ItemRendererViewFactory::ItemRendererViewFactory() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void ItemRendererViewFactory::initialize(CreateFunction createFunc, const std::string& type, size_t numInstances) {
    destroy();
    pool().create = std::move(createFunc);
    pool().type = type;
    pool().views.reserve(numInstances);
    for (size_t i = 0; i < numInstances; ++i) {
        // A failed build is skipped, so the pool can start with fewer views than asked for and
        // holds no null from here.
        if (std::shared_ptr<platform::DisplayObject> view = build()) pool().views.push_back(std::move(view));
    }
}

// Reaches only the views lying in the pool; one that a row has taken is left as it is.
void ItemRendererViewFactory::destroy() {
    // Taken out first: disposing a view may run code that asks the pool again.
    std::vector<std::shared_ptr<platform::DisplayObject>> views = std::move(pool().views);
    pool().views.clear();
    for (const auto& view : views) view->removeFromParent(true);
    pool().create = nullptr;
    pool().type.clear();
}

std::shared_ptr<platform::DisplayObject> ItemRendererViewFactory::fromPool() {
    if (pool().views.empty()) return build();
    std::shared_ptr<platform::DisplayObject> view = std::move(pool().views.back());
    pool().views.pop_back();
    return view;
}

void ItemRendererViewFactory::toPool(const std::shared_ptr<platform::DisplayObject>& view) {
    if (!view) return;
    view->setPosition(0, 0);
    pool().views.push_back(view);
}

size_t ItemRendererViewFactory::numPooled() { return pool().views.size(); }

std::shared_ptr<platform::DisplayObject> ItemRendererViewFactory::build() {
    // Calling an empty std::function throws, so before initialize and after destroy the answer is
    // null instead.
    if (!pool().create) return nullptr;
    std::shared_ptr<platform::DisplayObject> view = pool().create(pool().type);
    if (view) view->setPosition(0, 0);
    return view;
}

}  // namespace quintavo
