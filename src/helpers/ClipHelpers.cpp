/*
 * Applies one-off operations to a display tree of art nodes and keeps no state between calls; what
 * changes is the node handed in, its descendants or its ancestors. The recursive operations share
 * one walker that steps into child containers, and each treats its own node before or after that
 * walk. Symbols are made through a factory whose name is checked when the factory is built, not
 * when it runs. Operations that must measure or draw a node without its placement change it
 * briefly and put it back before returning.
 */
#include "helpers/ClipHelpers.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "errors/KelvornError.hpp"
#include "platform/art/ArtError.hpp"
#include "platform/art/ArtRenderer.hpp"

namespace quintavo {

using platform::ArtClip;
using platform::ArtContainer;
using platform::ArtNode;

namespace {

// The kind tag is what makes the static_cast valid; any other node gives null, so callers test the
// result.
ArtClip* asClip(ArtNode& node) { return node.kind() == platform::ArtNodeKind::Clip ? static_cast<ArtClip*>(&node) : nullptr; }

// Calls the step on each direct child container among the children there are now.
template <typename Step>
void forChildContainers(ArtNode& doc, Step step) {
    // The count is read once, so children that a step appends are not visited.
    const int count = doc.numChildren();
    for (int i = 0; i < count; ++i) {
        // The shared pointer keeps the child alive while the step runs, even if the step detaches
        // it.
        const std::shared_ptr<ArtNode> child = doc.getChildAt(i);
        if (child && child->isContainer()) step(*child);
    }
}

// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
double roundedIf(double value, bool snap) { return snap ? std::floor(value + 0.5) : value; }

// A bitmap side from a length, fraction dropped. A cast of a double beyond int is undefined, so
// a length too large for int saturates (and the bitmap refuses it); one that is not a number is 0.
int bitmapSide(double length) {
    // Written as a negation because every comparison with NaN is false; "length <= 0" would let
    // NaN reach the cast.
    if (!(length > 0)) return 0;
    if (length >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(length);
}

}  // namespace

ClipHelpers::ClipHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void ClipHelpers::goToFrameAndStopRecursive(ArtNode& doc, const Frame& frame) {
    // Runs before this node jumps, so a child that the jump itself brings in is not stepped.
    forChildContainers(doc, [&](ArtNode& child) { goToFrameAndStopRecursive(child, frame); });
    ArtClip* clip = asClip(doc);
    if (clip == nullptr) return;
    try {
        std::visit([&](const auto& f) { clip->gotoAndStop(f); }, frame);
    } catch (const std::out_of_range&) {
        // The fallback is per clip: asked for frame 12, a clip of 5 frames shows 1, not 5, while a
        // longer clip beside it still shows 12.
        clip->gotoAndStop(1);
    }
}

// Each clip goes to its own last frame: a parent of 10 frames with a nested clip of 4 ends at 10
// and 4.
void ClipHelpers::gotoEndRecursive(ArtNode& doc) {
    forChildContainers(doc, [](ArtNode& child) { gotoEndRecursive(child); });
    if (ArtClip* clip = asClip(doc)) clip->gotoAndStop(clip->totalFrames());
}

void ClipHelpers::stopRecursive(ArtNode& doc) {
    if (ArtClip* clip = asClip(doc)) clip->stop();
    forChildContainers(doc, [](ArtNode& child) { stopRecursive(child); });
}

void ClipHelpers::playRecursive(ArtNode& doc) {
    forChildContainers(doc, [](ArtNode& child) { playRecursive(child); });
    if (ArtClip* clip = asClip(doc)) clip->play();
}

std::vector<std::shared_ptr<ArtClip>> ClipHelpers::getClipChildren(const ArtNode& doc) {
    std::vector<std::shared_ptr<ArtClip>> clips;
    for (int i = doc.numChildren() - 1; i >= 0; --i) {
        // The cast of a null or non-clip child gives null, which is skipped. Clips nested deeper
        // are not collected.
        if (auto clip = std::dynamic_pointer_cast<ArtClip>(doc.getChildAt(i))) clips.push_back(clip);
    }
    return clips;
}

// Turns a label name into a frame number. Frames count from 1, so -1 cannot be mistaken for one.
int ClipHelpers::labelOfFrame(const ArtClip& mc, const std::string& label) {
    for (const ArtClip::Label& l : mc.currentLabels()) {
        if (l.name == label) return l.frame;
    }
    return -1;
}

// False for a node without a parent, so a detached node may be passed.
bool ClipHelpers::removeFromParent(ArtNode& dObj) {
    ArtContainer* parent = dObj.parent();
    return parent != nullptr && parent->removeChild(dObj);
}

void ClipHelpers::removeAllChildren(ArtContainer& doc) {
    while (doc.numChildren() > 0) doc.removeChildAt(0);
}

void ClipHelpers::removeMouseInteraction(ArtNode& io) {
    io.setMouseEnabled(false);
    // Only containers have the mouseChildren switch, so this test must come before the cast.
    if (!io.isContainer()) return;
    static_cast<ArtContainer&>(io).setMouseChildren(false);
    forChildContainers(io, [](ArtNode& child) { removeMouseInteraction(child); });
}

// Opens the way for input from io upwards. It does not undo removeMouseInteraction: descendants,
// and the mouseChildren switch of io itself, stay as they were.
void ClipHelpers::enableMouseInteraction(ArtNode& io, bool stopAtFirstMouseEnabledParent) {
    io.setMouseEnabled(true);
    for (ArtContainer* parent = io.parent(); parent != nullptr; parent = parent->parent()) {
        // Ancestors above the first one that already lets input through are not looked at, even if
        // one of them is switched off. Pass false to switch on the whole chain to the root.
        if (stopAtFirstMouseEnabledParent && parent->mouseChildren()) return;
        parent->setMouseChildren(true);
    }
}

std::shared_ptr<ArtNode> ClipHelpers::extract(const std::shared_ptr<ArtNode>& from, const std::string& path,
                                              const std::string& pathSeparator) {
    std::shared_ptr<ArtNode> current = from;
    size_t start = 0;
    while (true) {
        // An empty separator would be found at start each time and start would never advance, so
        // the whole path is then one segment.
        const size_t end = pathSeparator.empty() ? std::string::npos : path.find(pathSeparator, start);
        // For "a.b" the first round has start 0 and end 1 and takes "a"; the second has start 2,
        // finds no separator and takes "b".
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::shared_ptr<ArtNode> next;
        // A null start, or a node that is no container, leaves next null and ends in the same
        // error as an unknown name.
        if (current && current->isContainer()) next = static_cast<ArtContainer&>(*current).getChildByName(segment);
        if (!next) {
            throw KelvornError(KelvornError::DEFAULT,
                               "'" + segment + "' specified in '" + path + "' was not found within clip!");
        }
        current = next;
        if (end == std::string::npos) return current;
        start = end + pathSeparator.size();
    }
}

ClipHelpers::SymbolClass ClipHelpers::getClassFromAppDom(const std::shared_ptr<const platform::ArtDocument>& appDom,
                                                         const std::string& librName) {
    if (librName.empty()) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "librName");
    // A null document is reported like an undefined symbol.
    if (!appDom || !appDom->hasSymbol(librName)) {
        throw platform::ArtError("The art document defines no symbol '" + librName + "'");
    }
    // Captured by value: the factory shares ownership of the document, so it can be called after
    // the caller has dropped its own pointer.
    return [appDom, librName] { return appDom->createSymbol(librName); };
}

std::shared_ptr<ArtContainer> ClipHelpers::createClipFromAppDom(
    const std::shared_ptr<const platform::ArtDocument>& appDom, const std::string& librName) {
    // Null when the symbol's node is not a container; errors from the name check pass through.
    return std::dynamic_pointer_cast<ArtContainer>(getClassFromAppDom(appDom, librName)());
}

void ClipHelpers::changeColor(ArtNode& mc, uint32_t newColor) {
    platform::ArtColorTransform transform = mc.colorTransform();
    // Zero multipliers remove the node's own colours, leaving just the offsets: 0xFF8000 gives
    // 255, 128 and 0. Bits above the lowest 24 are ignored.
    transform.redMultiplier = transform.greenMultiplier = transform.blueMultiplier = 0;
    transform.redOffset = (newColor >> 16) & 0xFF;
    transform.greenOffset = (newColor >> 8) & 0xFF;
    transform.blueOffset = newColor & 0xFF;
    mc.setColorTransform(transform);
}

void ClipHelpers::alignCenter(ArtNode& displObj, const platform::Rectangle& bounds, bool snapToPixel) {
    // With bounds x 10 and width 100, a node 25 wide gets (100 - 25) * 0.5 + 10 = 47.5, or 48 when
    // snapped. The result is the node's x, so it centres a node whose drawing starts at its own
    // origin.
    displObj.setX(roundedIf((bounds.width - displObj.width()) * 0.5 + bounds.x, snapToPixel));
}

void ClipHelpers::alignMiddle(ArtNode& displObj, const platform::Rectangle& bounds, bool snapToPixel) {
    displObj.setY(roundedIf((bounds.height - displObj.height()) * 0.5 + bounds.y, snapToPixel));
}

void ClipHelpers::alignCenterMiddle(ArtNode& displObj, const platform::Rectangle& bounds, bool snapToPixel) {
    alignCenter(displObj, bounds, snapToPixel);
    alignMiddle(displObj, bounds, snapToPixel);
}

void ClipHelpers::scaleToFitIn(ArtNode& dObj, double width, double height) {
    // The negated test refuses NaN as well as zero and negative sizes.
    if (!(width > 0)) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "width");
    if (!(height > 0)) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "height");
    const double currentWidth = dObj.width();
    const double currentHeight = dObj.height();
    // A node without size cannot be fitted: the factor would be infinite.
    if (!(currentWidth > 0) || !(currentHeight > 0)) return;
    // The smaller ratio wins, so neither side overflows: 200x100 into 100x100 takes min(0.5, 1)
    // and becomes 100x50. Small nodes are enlarged in the same way.
    const double factor = std::min(width / currentWidth, height / currentHeight);
    dObj.setWidth(currentWidth * factor);
    dObj.setHeight(currentHeight * factor);
}

platform::Point ClipHelpers::getRegistrationPoint(ArtNode& displayObject) {
    const platform::Matrix kept = displayObject.matrix();
    // The bounds must be read between the two setMatrix calls, or the node's own position, scale
    // and rotation would count in them.
    displayObject.setMatrix({});
    const platform::Rectangle bounds = displayObject.getBounds(nullptr);
    displayObject.setMatrix(kept);
    return {bounds.x, bounds.y};
}

ClipHelpers::Snapshot ClipHelpers::createBitmap(ArtNode& displObj, bool smoothing) {
    // The position goes back however the snapshot ends, a refused size or a failed drawing included.
    struct PositionKeeper {
        ArtNode& node;
        double x, y;
        ~PositionKeeper() {
            node.setX(x);
            node.setY(y);
        }
    } keeper{displObj, displObj.x(), displObj.y()};
    // Must come before the matrix is read below, for the bounds and again for the drawing, so that
    // both leave the position out.
    displObj.setX(0);
    displObj.setY(0);
    // The bounds in the parent's space hold the node's own scale: the picture's size and its
    // offset both come from them, so a scaled node is neither cut nor shifted.
    const platform::Rectangle bounds = displObj.boundsThrough(displObj.matrix(), false);
    // Fractions are dropped, so bounds 40.7 wide give 40 columns; empty bounds ask for a side of
    // 0.
    auto bitmap =
        std::make_unique<platform::ArtBitmap>(bitmapSide(bounds.width), bitmapSide(bounds.height), 0xFFFFFF);
    platform::ArtDrawOptions options;
    // Moves the corner of the bounds to the bitmap's origin: bounds starting at (-20, -5) shift
    // the drawing by 20 and 5.
    options.matrix = displObj.matrix().translated(-bounds.x, -bounds.y);
    options.smoothing = smoothing;
    options.ownFilters = false;  // the picture is cut to the node's geometry
    platform::ArtRenderer::draw(displObj, *bitmap, options);
    return {std::move(bitmap), smoothing};
}

}  // namespace quintavo
