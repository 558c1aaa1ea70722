#pragma once

#include <memory>
#include <vector>

#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtRenderer.hpp"

namespace quintavo::platform {

class ArtNode;
class NativeView;

// The still part of the native layer's picture: the views drawn without their text fields, kept
// so that a change of texts only draws the fields again over a copy of it. It is made only where
// that gives the picture a full drawing gives: nothing drawn after a field (in its own view or a
// view above) reaches into the field's box, and neither the field nor the groups around it blend
// it with anything (alpha, colour transform, filters of the groups, clip or mask), and no view
// shown draws a picture of its own.
class NativeStillPicture final {
public:
    // Draws the views without their text fields; false, keeping nothing, where the fields cannot
    // be drawn apart.
    bool make(const std::vector<std::shared_ptr<NativeView>>& views, int width, int height, ArtQuality quality);
    bool ready() const { return _still != nullptr; }
    void clear();
    // A copy of the still art with the fields drawn over it as they read now; ready() first.
    std::unique_ptr<ArtBitmap> compose() const;

    // Draws the views, bottom first, each as it draws itself (an art view its node through the node's
    // own matrix), over what the picture holds.
    static void drawViews(const std::vector<std::shared_ptr<NativeView>>& views, ArtBitmap& picture,
                          ArtQuality quality);

private:
    struct Field {
        std::weak_ptr<ArtNode> field;
        std::weak_ptr<ArtNode> root;  // the view's node
    };
    // The fields of the views in paint order, or false where a field cannot be drawn apart.
    static bool findFields(const std::vector<std::shared_ptr<NativeView>>& views, std::vector<Field>& fields);

    std::unique_ptr<ArtBitmap> _still;
    std::vector<Field> _fields;
    ArtQuality _quality = ArtQuality::Best;
};

}  // namespace quintavo::platform
