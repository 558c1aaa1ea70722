/*
 * Keeps an ordered list of shared children and carries drawing, hit tests, bounds and disposal
 * down through them. List order is depth: render walks it forwards, so later children cover
 * earlier ones, and hitTest walks it backwards. Adding and removing send notices whose listeners
 * may change the tree at once, so the code looks up parents and indices again after sending them.
 * A child's parent pointer and its place in the list must change together.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"

namespace quintavo::platform {

// Children held elsewhere outlive the container, and their raw parent pointers would dangle if not
// cleared.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    // A child already here moves to the last place, size - 1, since the list does not grow; a null
    // child is left for addChildAt to refuse.
    addChildAt(child, child && child->parent() == this ? _children.size() - 1 : _children.size());
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, size_t index) {
    if (!child) throw std::invalid_argument("Cannot add a null child");
    // A cycle would make every walk up the parent links endless, and the shared pointers would
    // keep the loop alive for good. The test also covers the container itself.
    if (child->isAncestorOf(*this)) {
        throw std::invalid_argument("An object cannot be added to itself or to an object inside it");
    }
    // stage() looks for a Stage only at the root, so one nested deeper would go unnoticed.
    if (dynamic_cast<Stage*>(child.get()) != nullptr) throw std::invalid_argument("A stage cannot be added");
    if (index > _children.size()) throw std::out_of_range("Invalid child index");
    if (child->parent() == this) {
        setChildIndex(*child, std::min(index, _children.size() - 1));
        return;
    }
    const std::shared_ptr<DisplayObject> keep = child;  // the old parent may hold the last reference
    child->removeFromParent();
    // A listener of the old parent's notices may have put the child elsewhere or changed us.
    if (child->parent() != nullptr) child->removeFromParent();
    // Listeners may have shortened the list since the range check, and inserting past its end
    // would be undefined.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->_parent = this;
    child->dispatchEventWith(Event::ADDED, true);
    // A listener of ADDED may already have taken the child away again; then it gets no stage
    // notice from here.
    if (child->parent() == this && stage() != nullptr) broadcast(*child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(static_cast<size_t>(index), dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(size_t index, bool dispose) {
    if (index >= _children.size()) throw std::out_of_range("Invalid child index");
    std::shared_ptr<DisplayObject> child = _children[index];
    // Both notices go out while the child is still attached: REMOVED needs the parent link to
    // bubble, and listeners can still reach the stage.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage() != nullptr) broadcast(*child, Event::REMOVED_FROM_STAGE);
    // The listeners may have moved the child already.
    const int now = getChildIndex(*child);
    if (now >= 0) detach(static_cast<size_t>(now), false);
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    while (!_children.empty()) removeChildAt(_children.size() - 1, dispose);
}

void DisplayObjectContainer::detach(size_t index, bool dispose) {
    // Taking the pointer out first keeps the child alive past the erase, so its parent link can
    // still be cleared. No notices are sent from here.
    std::shared_ptr<DisplayObject> child = std::move(_children[index]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    child->_parent = nullptr;
    if (dispose) child->dispose();
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(size_t index) const {
    if (index >= _children.size()) throw std::out_of_range("Invalid child index");
    return _children[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, size_t index) {
    const int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("Not a child of this container");
    if (index >= _children.size()) throw std::out_of_range("Invalid child index");
    std::shared_ptr<DisplayObject> moved = std::move(_children[static_cast<size_t>(from)]);
    _children.erase(_children.begin() + from);
    // The index counts after the removal, so the child ends up exactly there: moving A to 2 in A B
    // C D gives B C A D.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
}

void DisplayObjectContainer::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    const int a = getChildIndex(first);
    const int b = getChildIndex(second);
    if (a < 0 || b < 0) throw std::invalid_argument("Not a child of this container");
    std::swap(_children[static_cast<size_t>(a)], _children[static_cast<size_t>(b)]);
}

void DisplayObjectContainer::broadcast(DisplayObject& object, std::string_view type) {
    // The whole subtree is gathered before the first notice, parents ahead of their children, so
    // listeners can change the tree without upsetting the walk. An object removed meanwhile is
    // kept alive and still gets its notice.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    auto collect = [&targets](auto& self, DisplayObject& node) -> void {
        targets.push_back(node.sharedFromThis());
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(&node)) {
            for (const auto& child : container->_children) self(self, *child);
        }
    };
    collect(collect, object);
    for (const auto& target : targets) target->dispatchEventWith(type, false);
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // With no children, the bounds are a box of zero size at the container's origin. The clip
    // rectangle is not applied in either case, so the bounds may exceed what is drawn.
    if (_children.empty()) {
        const Point origin = getTransformationMatrix(targetSpace).apply(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    Rectangle bounds = _children.front()->getBounds(targetSpace);
    for (size_t i = 1; i < _children.size(); ++i) bounds = bounds.unionWith(_children[i]->getBounds(targetSpace));
    return bounds;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    for (size_t i = _children.size(); i-- > 0;) {
        const std::shared_ptr<DisplayObject>& child = _children[i];
        const Matrix& m = child->transformationMatrix();
        // A child scaled to 0 has no inverse and covers no area. Otherwise the point moves into
        // the child's space: for a child at x = 100 with scale 2, 150 becomes (150 - 100) / 2 =
        // 25.
        if (!m.invertible()) continue;
        if (std::shared_ptr<DisplayObject> hit = child->hitTest(m.inverted().apply(local), forTouch)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::dispose() {
    // A child's disposal can send notices that bubble up here (a child that removes its own
    // children does), and their listeners may change this list: each child is taken from the
    // list as it is reached, and one added meanwhile is disposed in its turn.
    while (!_children.empty()) {
        const std::shared_ptr<DisplayObject> child = _children.front();
        child->dispose();
        const int index = getChildIndex(*child);
        if (index >= 0) detach(static_cast<size_t>(index), false);
    }
    // The container's own listeners go last, so they still hear what bubbles up during the
    // children's disposal.
    DisplayObject::dispose();
}

void DisplayObjectContainer::render(RenderSupport& support, const RenderState& state) {
    const bool clipped = _clipRect.has_value();
    // When pushClip returns false, nothing is drawn and popClip is not called; past this point
    // each push is matched by the pop at the end.
    if (clipped && !support.pushClip(state.matrix.apply(*_clipRect))) return;
    for (const auto& child : _children) {
        if (!child->isRendered()) continue;
        RenderState childState;
        // The child's matrix applies first, then the one inherited from above. Alpha multiplies
        // down the tree: a child at 0.5 inside a container at 0.5 draws at 0.25.
        childState.matrix = child->transformationMatrix().then(state.matrix);
        childState.alpha = state.alpha * child->alpha();
        childState.blend = child->blendMode() == BlendMode::Auto ? state.blend : child->blendMode();
        child->render(support, childState);
    }
    if (clipped) support.popClip();
}

}  // namespace quintavo::platform
