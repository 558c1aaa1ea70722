#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/art/ArtNode.hpp"
#include "platform/art/ArtStyle.hpp"

namespace quintavo::platform {

// A node that holds children by index from 0 (the bottom of the drawing).
class ArtContainer : public ArtNode {
public:
    // An empty container (made by code: the native root, a screen's holder; or read from art).
    static std::shared_ptr<ArtContainer> create(std::shared_ptr<const ArtModule> module = nullptr);
    ~ArtContainer() override;

    int numChildren() const override { return static_cast<int>(_children.size()); }
    std::shared_ptr<ArtNode> getChildAt(int index) const override;
    // The first child of that name, or null.
    std::shared_ptr<ArtNode> getChildByName(std::string_view name) const;
    // The child's index, or -1.
    int getChildIndex(const ArtNode& child) const;
    // True for this container and everything below it.
    bool contains(const ArtNode& node) const;

    // Adds the node on top (taking it from its previous parent). A node cannot be added inside
    // itself: std::invalid_argument.
    void addChild(const std::shared_ptr<ArtNode>& child);
    // Inserts at index 0..numChildren; any other index is std::out_of_range.
    virtual void addChildAt(const std::shared_ptr<ArtNode>& child, int index);
    // False when the node is not a child.
    bool removeChild(const ArtNode& child);
    // The removed child; std::out_of_range for an index that holds none.
    virtual std::shared_ptr<ArtNode> removeChildAt(int index);

    // Whether pointer input reaches the children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    // The group's own presentation properties that children do not inherit (clip-path, mask).
    const ArtStyle& groupStyle() const { return _groupStyle; }
    void setGroupStyle(ArtStyle style) { _groupStyle = std::move(style); }

protected:
    ArtContainer(ArtNodeKind kind, std::shared_ptr<const ArtModule> module);
    std::optional<Rectangle> contentBounds(const Matrix& matrix, bool withFilters) const override;

    void adopt(ArtNode& child) { child._parent = this; }
    static void release(ArtNode& child) { child._parent = nullptr; }
    void checkAdoptable(const std::shared_ptr<ArtNode>& child) const;

    std::vector<std::shared_ptr<ArtNode>> _children;

private:
    bool _mouseChildren = true;
    ArtStyle _groupStyle;
};

}  // namespace quintavo::platform
