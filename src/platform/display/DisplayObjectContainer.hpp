#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace quintavo::platform {

// A display object holding children by index from 0 (0 is drawn first, at the bottom).
// Adding sends "added" (bubbling) from the child and, when the container is on the stage,
// "addedToStage" to the child and everything inside it; removing sends "removed" and
// "removedFromStage" the same way, before the child leaves.
class DisplayObjectContainer : public DisplayObject {
public:
    static std::shared_ptr<DisplayObjectContainer> create() {
        return std::shared_ptr<DisplayObjectContainer>(new DisplayObjectContainer());
    }
    ~DisplayObjectContainer() override;

    size_t numChildren() const { return _children.size(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Adds on top; a child of another container moves here, a child of this one moves to the
    // top. Throws std::invalid_argument for a null child, the container itself, one of its
    // ancestors or a stage.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    // Throws std::out_of_range unless 0 <= index <= numChildren.
    void addChildAt(const std::shared_ptr<DisplayObject>& child, size_t index);
    // Returns the removed child, or nullptr when it is not a child of this container.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child, bool dispose = false);
    // Throws std::out_of_range for an index without a child.
    std::shared_ptr<DisplayObject> removeChildAt(size_t index, bool dispose = false);
    void removeChildren(bool dispose = false);

    // Throws std::out_of_range for an index without a child.
    const std::shared_ptr<DisplayObject>& getChildAt(size_t index) const;
    // The first child with that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // The child's index, or -1 when it is not a child of this container.
    int getChildIndex(const DisplayObject& child) const;
    // Throws std::invalid_argument for an object that is not a child, std::out_of_range for an
    // index without a child.
    void setChildIndex(const DisplayObject& child, size_t index);
    void swapChildren(const DisplayObject& first, const DisplayObject& second);

    // A rectangle of this container's space outside which nothing of it is drawn or touched.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> rect) { _clipRect = rect; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch = false) override;
    void dispose() override;
    void render(RenderSupport& support, const RenderState& state) override;

protected:
    DisplayObjectContainer() = default;

private:
    void detach(size_t index, bool dispose);
    // `type` goes to `object` and every object inside it, listed before any listener runs.
    static void broadcast(DisplayObject& object, std::string_view type);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rectangle> _clipRect;
};

}  // namespace quintavo::platform
