#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtClip.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"

namespace quintavo {

// Static helpers over the native display list: stepping, stopping and playing nested frame clips,
// detaching nodes, switching pointer input for whole trees, finding nodes by dotted paths, making
// symbols by name, tinting, aligning, fitting and snapshotting.
class ClipHelpers final {
public:
    ClipHelpers();  // refuses: static functions only

    // A frame number (from 1) or a frame label.
    using Frame = std::variant<int, std::string>;
    // A symbol of an art document, made anew at each call.
    using SymbolClass = std::function<std::shared_ptr<platform::ArtNode>()>;
    // A snapshot and how it is to be shown (never snapped to whole pixels).
    struct Snapshot {
        std::unique_ptr<platform::ArtBitmap> bitmap;
        bool smoothing = true;
    };

    // Children first (the containers among the children counted at the start, in index order),
    // then the node itself when it is a clip: it shows the frame and stops, or frame 1 when it
    // has no such frame.
    static void goToFrameAndStopRecursive(platform::ArtNode& doc, const Frame& frame = 1);
    static void gotoEndRecursive(platform::ArtNode& doc);
    // The node first, then its child containers.
    static void stopRecursive(platform::ArtNode& doc);
    static void playRecursive(platform::ArtNode& doc);
    // The direct children that are frame clips, from the last child to the first.
    static std::vector<std::shared_ptr<platform::ArtClip>> getClipChildren(const platform::ArtNode& doc);
    // The frame of the clip's first label of that name; -1 when it has none.
    static int labelOfFrame(const platform::ArtClip& mc, const std::string& label);

    static bool removeFromParent(platform::ArtNode& dObj);
    static void removeAllChildren(platform::ArtContainer& doc);
    static void removeMouseInteraction(platform::ArtNode& io);
    static void enableMouseInteraction(platform::ArtNode& io, bool stopAtFirstMouseEnabledParent = true);

    // Steps from `from` through the named child of each segment of the path; a segment that is not
    // there throws KelvornError DEFAULT naming the segment and the path.
    static std::shared_ptr<platform::ArtNode> extract(const std::shared_ptr<platform::ArtNode>& from,
                                                      const std::string& path, const std::string& pathSeparator = ".");

    // An empty name throws KelvornError ARGUMENT_INCOMPATIBLE "librName"; a name the document does
    // not define throws platform::ArtError.
    static SymbolClass getClassFromAppDom(const std::shared_ptr<const platform::ArtDocument>& appDom,
                                          const std::string& librName);
    // A new instance of the symbol: a container, or a frame clip when the art makes it one.
    static std::shared_ptr<platform::ArtContainer> createClipFromAppDom(
        const std::shared_ptr<const platform::ArtDocument>& appDom, const std::string& librName);

    // Every drawn pixel takes the colour 0xRRGGBB; alpha stays as it was.
    static void changeColor(platform::ArtNode& mc, uint32_t newColor);
    static void alignCenter(platform::ArtNode& displObj, const platform::Rectangle& bounds, bool snapToPixel = false);
    static void alignMiddle(platform::ArtNode& displObj, const platform::Rectangle& bounds, bool snapToPixel = false);
    static void alignCenterMiddle(platform::ArtNode& displObj, const platform::Rectangle& bounds, bool snapToPixel = false);
    // Scales the node by one factor so that it fits the box with one side touching. A width or
    // height that is not positive throws KelvornError ARGUMENT_INCOMPATIBLE; a node without size
    // is left as it is.
    static void scaleToFitIn(platform::ArtNode& dObj, double width, double height);
    // The top-left corner of the node's bounds with its transform set aside.
    static platform::Point getRegistrationPoint(platform::ArtNode& displayObject);
    // A picture of the node with its own scale, rotation and skew (its position left out), cut to
    // its bounds in its parent's space.
    static Snapshot createBitmap(platform::ArtNode& displObj, bool smoothing = true);
};

}  // namespace quintavo
