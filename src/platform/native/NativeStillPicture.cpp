#include "platform/native/NativeStillPicture.hpp"

#include <functional>

#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/native/NativeView.hpp"

namespace quintavo::platform {

namespace {

// Antialiasing reaches a pixel past the box of what a node draws.
constexpr double EDGE = 1;

// A drawn node in the layer's paint order: where it lands in the picture.
struct Painted {
    const ArtNode* node;
    Rectangle box;
};

Matrix drawingMatrix(const ArtNode& node, const ArtNode& root) {
    return &node == &root ? root.matrix() : root.matrix() * node.transformTo(&root);
}

// Whether the node is drawn as the art draws it once it is taken out of its place: a group
// between it and the view's node that blends its content, or its own alpha or colour transform
// (which a node drawn alone does not take), would make it look different.
bool drawsAlone(const ArtNode& field, const ArtNode& root) {
    if (field.alpha() != 1 || !field.colorTransform().isIdentity()) return false;
    for (const ArtContainer* group = field.parent(); group != nullptr; group = group->parent()) {
        if (!group->filters().empty()) return false;
        if (!group->groupStyle().empty()) return false;
        if (group == &root) return true;
        if (group->alpha() != 1 || !group->colorTransform().isIdentity()) return false;
    }
    return false;  // not inside the view's node
}

// Every node that draws, depth first in paint order, as the renderer walks the tree.
void collect(const std::shared_ptr<ArtNode>& node, const ArtNode& root, std::vector<Painted>& painted,
             std::vector<std::shared_ptr<ArtNode>>& fields) {
    if (node.get() != &root && (!node->visible() || node->alpha() <= 0)) return;
    painted.push_back({node.get(), node->boundsThrough(drawingMatrix(*node, root), true).grown(EDGE, EDGE, EDGE, EDGE)});
    if (node->kind() == ArtNodeKind::TextField) fields.push_back(node);
    for (int index = 0; index < node->numChildren(); ++index) collect(node->getChildAt(index), root, painted, fields);
}

bool overlaps(const Rectangle& a, const Rectangle& b) {
    return !a.isEmpty() && !b.isEmpty() && !a.intersection(b).isEmpty();
}

bool isInside(const ArtNode* node, const ArtNode* group) {
    for (; node != nullptr; node = node->parent()) {
        if (node == group) return true;
    }
    return false;
}

}  // namespace

bool NativeStillPicture::findFields(const std::vector<std::shared_ptr<NativeView>>& views, std::vector<Field>& fields) {
    std::vector<Painted> painted;
    std::vector<size_t> fieldPlaces;  // each field's place in `painted`
    for (const auto& view : views) {
        const std::shared_ptr<ArtNode>& root = view->node();
        if (!root || !root->visible()) {
            // A view that draws a picture of its own (the console's controls) may draw anywhere.
            if (view->hasVisibleContent()) return false;
            continue;
        }
        std::vector<std::shared_ptr<ArtNode>> found;
        const size_t first = painted.size();
        collect(root, *root, painted, found);
        for (const auto& field : found) {
            if (field.get() == root.get() || !drawsAlone(*field, *root)) return false;
            fields.push_back({field, root});
        }
        for (size_t place = first; place < painted.size(); ++place) {
            if (painted[place].node->kind() == ArtNodeKind::TextField) fieldPlaces.push_back(place);
        }
    }
    for (const size_t place : fieldPlaces) {
        const Painted& field = painted[place];
        // Groups come before what they hold, so nothing later holds the field.
        for (size_t later = place + 1; later < painted.size(); ++later) {
            if (painted[later].node->kind() == ArtNodeKind::TextField) continue;  // drawn over it in order
            if (overlaps(field.box, painted[later].box)) return false;
        }
    }
    return true;
}

bool NativeStillPicture::make(const std::vector<std::shared_ptr<NativeView>>& views, int width, int height,
                              ArtQuality quality) {
    clear();
    std::vector<Field> fields;
    if (!findFields(views, fields)) return false;
    auto still = std::make_unique<ArtBitmap>(width, height);
    for (const Field& field : fields) field.field.lock()->setVisible(false);
    try {
        drawViews(views, *still, quality);
    } catch (...) {
        for (const Field& field : fields) field.field.lock()->setVisible(true);
        throw;
    }
    for (const Field& field : fields) field.field.lock()->setVisible(true);
    _still = std::move(still);
    _fields = std::move(fields);
    _quality = quality;
    return true;
}

void NativeStillPicture::drawViews(const std::vector<std::shared_ptr<NativeView>>& views, ArtBitmap& picture,
                                   ArtQuality quality) {
    for (const auto& view : views) view->draw(picture, quality);
}

void NativeStillPicture::clear() {
    _still.reset();
    _fields.clear();
}

std::unique_ptr<ArtBitmap> NativeStillPicture::compose() const {
    std::unique_ptr<ArtBitmap> picture = _still->clone();
    for (const Field& entry : _fields) {
        const auto field = entry.field.lock();
        const auto root = entry.root.lock();
        if (!field || !root) continue;
        bool shown = true;
        for (const ArtNode* node = field.get(); node != nullptr && node != root.get(); node = node->parent()) {
            shown = shown && node->visible() && node->alpha() > 0;
        }
        if (!shown || !isInside(field.get(), root.get())) continue;
        ArtDrawOptions options;
        options.matrix = drawingMatrix(*field, *root);
        options.quality = _quality;
        ArtRenderer::draw(*field, *picture, options);
    }
    return picture;
}

}  // namespace quintavo::platform
