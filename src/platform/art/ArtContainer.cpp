/*
 * Keeps an ordered list of shared children, while each child points back to its container with a
 * plain pointer. adopt and release set and clear that pointer as nodes enter and leave the list.
 * Adding takes a node from its old parent first, and both ways of removing end in the virtual
 * removeChildAt, so a derived class can do its own clean-up there.
 */
#include "platform/art/ArtContainer.hpp"

#include <stdexcept>

namespace quintavo::platform {

namespace {
// make_shared needs a public constructor, and ArtContainer's is protected.
struct MadeContainer final : ArtContainer {
    explicit MadeContainer(std::shared_ptr<const ArtModule> module)
        : ArtContainer(ArtNodeKind::Container, std::move(module)) {}
};
}  // namespace

ArtContainer::ArtContainer(ArtNodeKind kind, std::shared_ptr<const ArtModule> module)
    : ArtNode(kind, std::move(module)) {}

std::shared_ptr<ArtContainer> ArtContainer::create(std::shared_ptr<const ArtModule> module) {
    return std::make_shared<MadeContainer>(std::move(module));
}

ArtContainer::~ArtContainer() {
    for (const auto& child : _children) {
        // Children that are also held elsewhere outlive the container, and their parent pointer
        // would dangle.
        if (child->parent() == this) release(*child);
    }
}

std::shared_ptr<ArtNode> ArtContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

std::shared_ptr<ArtNode> ArtContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int ArtContainer::getChildIndex(const ArtNode& child) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

bool ArtContainer::contains(const ArtNode& node) const {
    for (const ArtNode* n = &node; n != nullptr; n = n->parent()) {
        if (n == this) return true;
    }
    return false;
}

void ArtContainer::checkAdoptable(const std::shared_ptr<ArtNode>& child) const {
    if (!child) throw std::invalid_argument("ArtContainer: null child");
    // contains is true for the container itself, so adding a node to itself is refused along with
    // adding it to a descendant.
    if (child->isContainer() && static_cast<const ArtContainer&>(*child).contains(*this)) {
        throw std::invalid_argument("ArtContainer: a node cannot be added inside itself");
    }
}

void ArtContainer::addChild(const std::shared_ptr<ArtNode>& child) {
    // A child already here is taken out before it is inserted again, so the top index is one
    // lower: adding A to A, B, C uses index 2 and gives B, C, A. A null goes on to addChildAt,
    // which throws.
    const int index = (child && child->parent() == this) ? numChildren() - 1 : numChildren();
    addChildAt(child, index);
}

void ArtContainer::addChildAt(const std::shared_ptr<ArtNode>& child, int index) {
    checkAdoptable(child);
    const int limit = child->parent() == this ? numChildren() - 1 : numChildren();
    if (index < 0 || index > limit) throw std::out_of_range("ArtContainer: child index out of range");
    const std::shared_ptr<ArtNode> keep = child;  // removal from the old parent must not free it
    if (ArtContainer* old = child->parent()) old->removeChild(*child);
    _children.insert(_children.begin() + index, keep);
    adopt(*keep);
}

bool ArtContainer::removeChild(const ArtNode& child) {
    const int index = getChildIndex(child);
    if (index < 0) return false;
    removeChildAt(index);
    return true;
}

std::shared_ptr<ArtNode> ArtContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("ArtContainer: child index out of range");
    std::shared_ptr<ArtNode> child = _children[static_cast<size_t>(index)];
    _children.erase(_children.begin() + index);
    release(*child);
    return child;
}

std::optional<Rectangle> ArtContainer::contentBounds(const Matrix& matrix, bool withFilters) const {
    // Stays empty when no visible child has bounds, so a caller can tell that from a box of zero
    // size.
    std::optional<Rectangle> box;
    for (const auto& child : _children) {
        if (!child->visible()) continue;
        const std::optional<Rectangle> childBox = child->boundsOrNone(matrix * child->matrix(), withFilters);
        if (childBox) box = box ? box->unionWith(*childBox) : *childBox;
    }
    return box;
}

}  // namespace quintavo::platform
