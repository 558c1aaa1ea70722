/*
 * Pairs views with mediators by running each mapping's factory on a view and keeping a record of
 * what it made. Views arrive through the context view's listener or by direct calls to mediate,
 * and both paths end in the same records. A factory returning null means the view is not of the
 * mapped type or gets no mediator. The records share ownership of view and mediator, so both live
 * at least until unmediate or destroy drops them.
 */
#include "platform/injector/MediatorMap.hpp"

#include <algorithm>

namespace quintavo::platform {

MediatorMap::MediatorMap(Injector& injector, std::shared_ptr<IContextView> contextView)
    : _injector(injector), _contextView(std::move(contextView)) {
    if (_contextView) {
        _contextListener = _contextView->addViewListener(
            [this](const std::shared_ptr<IViewComponent>& view) { mediate(view); },
            [this](const std::shared_ptr<IViewComponent>& view) {
                if (view) unmediate(*view);
            });
    }
}

// Only detaches the listener, whose callbacks capture this; the mediators' destroy hooks run from
// unmediate and destroy. After destroy the context view is null, so nothing is removed twice.
MediatorMap::~MediatorMap() {
    if (_contextView) _contextView->removeViewListener(_contextListener);
}

// Removing first keeps at most one mapping per type. A type mapped again goes to the end, so its
// mediator is then made after those of the other mappings.
void MediatorMap::addMapping(std::type_index viewType, Make make) {
    removeMapping(viewType);
    _mappings.push_back(Mapping{viewType, std::move(make)});
}

bool MediatorMap::removeMapping(std::type_index viewType) {
    const auto found = findMapping(viewType);
    if (found == _mappings.end()) return false;
    _mappings.erase(found);
    return true;
}

std::vector<MediatorMap::Mapping>::const_iterator MediatorMap::findMapping(std::type_index viewType) const {
    return std::find_if(_mappings.begin(), _mappings.end(),
                        [&](const Mapping& mapping) { return mapping.viewType == viewType; });
}

std::vector<std::type_index> MediatorMap::mappedTypes() const {
    std::vector<std::type_index> types;
    for (const auto& mapping : _mappings) types.push_back(mapping.viewType);
    return types;
}

// Views are compared by address, which cannot be reused by another view while the record holds its
// shared pointer.
bool MediatorMap::isMediatedBy(const IViewComponent& view, std::type_index viewType) const {
    return std::any_of(_records.begin(), _records.end(), [&](const Record& record) {
        return record.view.get() == &view && record.viewType == viewType;
    });
}

void MediatorMap::mediate(const std::shared_ptr<IViewComponent>& view) {
    if (!view) return;
    // A mediator's initialize may change the mappings; the ones present now decide.
    const auto mappings = _mappings;
    for (const auto& mapping : mappings) {
        // Checked again for each mapping, because an earlier initialize may have mediated this
        // same view through a nested call.
        if (isMediatedBy(*view, mapping.viewType)) continue;
        auto mediator = mapping.make(_injector, view);
        if (!mediator) continue;
        // Recorded before initialize, so a view removed from inside initialize is unmediated too.
        _records.push_back(Record{view, mapping.viewType, mediator});
        mediator->initialize();
    }
}

void MediatorMap::unmediate(const IViewComponent& view) {
    std::vector<std::shared_ptr<Mediator>> leaving;
    std::erase_if(_records, [&](const Record& record) {
        if (record.view.get() != &view) return false;
        leaving.push_back(record.mediator);
        return true;
    });
    // Destroyed after they left the records, last made first, so a destroy may mediate again safely.
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) (*it)->destroy();
}

bool MediatorMap::hasMediator(const IViewComponent& view) const {
    return std::any_of(_records.begin(), _records.end(),
                       [&](const Record& record) { return record.view.get() == &view; });
}

std::vector<std::shared_ptr<Mediator>> MediatorMap::mediatorsOf(const IViewComponent& view) const {
    std::vector<std::shared_ptr<Mediator>> mediators;
    for (const auto& record : _records) {
        if (record.view.get() == &view) mediators.push_back(record.mediator);
    }
    return mediators;
}

// The listener goes first, so no view entering the context view is mediated during teardown. The
// records are moved out before the destroy hooks run, so a hook that asks hasMediator finds
// nothing left from before.
void MediatorMap::destroy() {
    if (_contextView) {
        _contextView->removeViewListener(_contextListener);
        _contextView.reset();
    }
    auto leaving = std::move(_records);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _records.clear();
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) it->mediator->destroy();
}

}  // namespace quintavo::platform
